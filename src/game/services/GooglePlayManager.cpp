// GooglePlayManager.cpp: sign-in, the reports and their log lines.
#include "game/services/GooglePlayManager.h"

#include "engine/OutsideServices.h"
#include "game/StoredValues.h"
#include "game/frame/GameController.h"

namespace game {

namespace {

// Passes sign-in, score reports and the leaderboard view to the platform's game services, which
// are looked up in the World at each call; without them the calls do nothing. Answers arrive
// through callbacks that update delivers by calling dispatch, and animating stays true while the
// platform is busy so that update keeps running. A successful sign-in first reports the stored
// classic values and then opens the leaderboards. The rank names serve the log lines alone.
const char* RankName(RankType type) {
    switch (type) {
        case RankType::LEVEL: return "LEVEL";
        case RankType::SCORE: return "SCORE";
        case RankType::NONE: break;
    }
    return "NONE";
}

}  // namespace

// A borrowed pointer, null when no services are set; the World's state keeps the ownership.
engine::GameServices* GooglePlayManager::services() const { return world().state<engine::OutsideServices>().gameServices.get(); }

bool GooglePlayManager::isSignedIn() const {
    engine::GameServices* platform = services();
    return platform && platform->isSignedIn();
}

void GooglePlayManager::awake() {
    if (!RegisterInstance()) return;
    if (engine::GameServices* platform = services()) platform->initialise(true);
}

bool GooglePlayManager::animating() const {
    const engine::GameServices* platform = services();
    return platform && platform->busy();
}

void GooglePlayManager::update() {
    if (engine::GameServices* platform = services()) platform->dispatch(world().time());
}

void GooglePlayManager::OnLogin() {
    engine::GameServices* platform = services();
    if (!platform) return;
    if (platform->isSignedIn()) {
        OnShowLeaderBoard();
        return;
    }
    if (signingIn_) return;
    signingIn_ = true;
    // The callback comes from dispatch(), on the main loop; the adapter may be gone by then.
    engine::Ref<GooglePlayManager> self(this);
    platform->signIn([self](bool success) {
        if (!self) return;
        // Cleared on failure as well as on success, or the rank button would stay dead after one
        // failed sign-in.
        self->signingIn_ = false;
        if (!success) {
            self->world().log(engine::LogLevel::Debug, "[Google] Login Fall");
            return;
        }
        self->world().log(engine::LogLevel::Debug, "[Google] Login Success : " + self->services()->displayName());
        self->SetRank();
        self->OnShowLeaderBoard();
    });
}

void GooglePlayManager::OnShowLeaderBoard() {
    if (engine::GameServices* platform = services()) platform->showLeaderboards();
}

void GooglePlayManager::OnLogOut() {
    if (engine::GameServices* platform = services()) platform->signOut();
}

void GooglePlayManager::SetRank() {
    if (!isSignedIn()) return;
    engine::Preferences& prefs = world().prefs();
    // Only the classic values: the other modes report theirs when they are made, or not at all.
    const std::string classic = ModeName(GameMode::CLASSIC);
    int level = StoredLevel(prefs, classic);
    // Starting values are not sent: level 1 and best score 0 are skipped, while level 2 and score
    // 1 are the lowest that go out.
    if (level > 1) OnAddScoreToLeaderBorad(RankType::LEVEL, level);
    int best = StoredBestScore(prefs, classic);
    if (best > 0) OnAddScoreToLeaderBorad(RankType::SCORE, best);
}

void GooglePlayManager::OnAddScoreToLeaderBorad(RankType type, std::int64_t value) {
    // A value reached while signed out is dropped, not queued; the stored classic ones go out
    // through SetRank after a sign-in by OnLogin.
    if (!isSignedIn()) return;
    // A SCORE goes to the daily board while the mode in force is DAILY and to the score board
    // otherwise; a LEVEL goes to the level board in either case.
    const std::string& scoreId =
        GameController::gameMode(world()) == GameMode::DAILY ? dailyLeaderboardId : scoreLeaderboardId;
    std::string id = type == RankType::SCORE ? scoreId : type == RankType::LEVEL ? levelLeaderboardId : "";
    engine::Ref<GooglePlayManager> self(this);
    std::string name = RankName(type);
    // The name is captured by copy because the answer may come after this call has returned.
    services()->reportScore(id, value, [self, name](bool success) {
        if (!self) return;
        self->world().log(engine::LogLevel::Debug,
                          success ? "[Google] Update " + name + " Success" : "[Google] Updatee " + name + " Fail");
    });
}

void GooglePlayManager::Report(engine::World& world, RankType type, std::int64_t value) {
    if (GooglePlayManager* manager = Find(world)) manager->OnAddScoreToLeaderBorad(type, value);
}

}  // namespace game
