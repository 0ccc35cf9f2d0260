// GameServices.h: the game-services platform as the game uses it: the player's sign-in, reports to
// leaderboards and the platform's own view of them. Requests finish later; their callbacks run only
// inside dispatch(), which the game calls from its main loop, so every callback arrives there.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class GameServices {
public:
    using Done = std::function<void(bool success)>;

    virtual ~GameServices() = default;

    // Sets the client up with default settings; `debugLog` turns the platform's own logging on.
    virtual void initialise(bool debugLog) = 0;
    virtual bool isSignedIn() const = 0;
    // The signed-in player's name; empty while signed out.
    virtual std::string displayName() const = 0;
    virtual void signIn(Done done) = 0;
    virtual void signOut() = 0;
    virtual void reportScore(const std::string& leaderboardId, std::int64_t value, Done done) = 0;
    virtual void showLeaderboards() = 0;
    // Runs the callbacks of the requests finished by `now` (seconds on the world clock).
    virtual void dispatch(double now) = 0;
    // Whether a request is still to finish, so that the main loop keeps dispatching rather than sleeping.
    virtual bool busy() const = 0;
};

}  // namespace engine
