// GooglePlayManager.h: the game-services adapter: sign-in from the rank button, the reports of the
// classic level and best score to the two leaderboards, and the platform's leaderboard view. Whether the
// player is signed in is the platform's; the adapter only knows whether it is waiting for a sign-in.
#pragma once

#include <cstdint>
#include <string>

#include "engine/GameServices.h"
#include "game/GameTypes.h"
#include "game/frame/Singleton.h"

namespace game {

class GooglePlayManager : public Singleton<GooglePlayManager> {
public:
    // Build settings, given by the layout.
    std::string scoreLeaderboardId;
    std::string levelLeaderboardId;
    std::string dailyLeaderboardId;  // the day's puzzle's scores, kept apart so they compare

    void awake() override;   // sets the platform's client up; no sign-in is tried here
    void update() override;  // delivers the platform's finished requests on the main loop
    bool animating() const override;  // while a request is under way, so that update keeps running

    void OnLogin();
    void OnShowLeaderBoard();
    void OnLogOut();
    void SetRank();
    void OnAddScoreToLeaderBorad(RankType type, std::int64_t value);

    bool isSignedIn() const;

    // The report of `type` made where a game reaches a new value: nothing when the adapter is absent.
    static void Report(engine::World& world, RankType type, std::int64_t value);

private:
    engine::GameServices* services() const;
    bool signingIn_ = false;  // a second tap during a sign-in must not report and open the view twice
};

}  // namespace game
