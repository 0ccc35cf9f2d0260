// LocalGameServices.h: the desktop's game-services platform: one local profile that signs in after a
// moment, and leaderboards kept in the preference store, each a table of the best values reported
// (a value reported again is kept once).
// The leaderboard view is the game's own screen, opened through the hook the layout sets.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameServices.h"
#include "engine/Preferences.h"

namespace engine {

struct LeaderboardEntry {
    std::string player;
    std::int64_t value = 0;
    bool operator==(const LeaderboardEntry&) const = default;
};

class LocalGameServices : public GameServices {
public:
    static constexpr std::size_t kKeptEntries = 10;
    static constexpr double kSignInTime = 0.8;  // what a real sign-in takes, give or take
    static constexpr double kReportTime = 0.2;

    LocalGameServices(Preferences& prefs, std::string playerName);

    // The local profile has no client to set up and logs nothing of its own.
    void initialise(bool) override {}
    bool isSignedIn() const override { return signedIn_; }
    std::string displayName() const override { return signedIn_ ? playerName_ : std::string(); }
    void signIn(Done done) override;
    void signOut() override { signedIn_ = false; }
    void reportScore(const std::string& leaderboardId, std::int64_t value, Done done) override;
    void showLeaderboards() override;
    void dispatch(double now) override;
    bool busy() const override { return !pending_.empty(); }

    // The board's entries, best first; of equal values the earlier report comes first.
    std::vector<LeaderboardEntry> entries(const std::string& leaderboardId) const;
    void setViewOpener(std::function<void()> open) { openView_ = std::move(open); }
    // Changes whenever a table does, so that an open view can follow a report that lands while it shows.
    std::uint64_t revision() const { return revision_; }

private:
    struct Pending {
        double due;
        std::function<void()> finish;
    };
    bool store(const std::string& leaderboardId, std::int64_t value);

    Preferences& prefs_;
    std::string playerName_;
    bool signedIn_ = false;
    double now_ = 0;
    std::uint64_t revision_ = 0;
    std::vector<Pending> pending_;
    std::function<void()> openView_;
};

}  // namespace engine
