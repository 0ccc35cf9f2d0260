// GameInfo.cpp: the rating link in force and the once-per-run daily check-in.
#include "game/services/GameInfo.h"

#include "engine/World.h"
#include "game/economy/DailyCycle.h"
#include "game/frame/ExtentionMethods.h"
#include "game/frame/StackManager.h"

namespace game {

namespace {
// Keeps the rating link in the World's state rather than in the component, so that static callers
// can read it without a GameInfo at hand, and runs the daily check-in. CheckLogin reads the stored
// time, index and marks, leaves the decision to daily::DecideCheckIn, and writes back what a new
// day changes before it opens the reward screen.
struct ReviewLink {
    std::string url;
};
}  // namespace

std::string& GameInfo::ReviewURL(engine::World& world) { return world.state<ReviewLink>().url; }

void GameInfo::awake() {
    if (!RegisterInstance()) return;
    ReviewURL(world()) = ReviewURL_Google;
}

void GameInfo::CheckLogin() {
    if (isCheckLogin) return;
    engine::Preferences& prefs = world().prefs();
    const std::string loginTime = prefs.getString(kLoginTimeKey);
    const int index = prefs.getInt(kDailyRewardIndexKey, -1, -1, daily::kDays - 1);
    const engine::LocalDateTime now = world().platform().localNow();
    bool readable = true;
    const daily::CheckIn checkIn =
        daily::DecideCheckIn(loginTime, index, prefs.getString(kDailyRewardReceiveKey), now, &readable);
    if (!readable)
        world().log(engine::LogLevel::Warning, "The stored login time '" + loginTime + "' is not a date: a new day begins.");
    if (checkIn.newDay) {
        if (checkIn.clearMarks) prefs.setString(kDailyRewardReceiveKey, "");
        prefs.setString(kLoginTimeKey, daily::FormatLoginTime(now));
        prefs.setInt(kDailyRewardIndexKey, checkIn.index);
    }
    // Not tied to newDay: a later run on the same day can still open the screen without moving the
    // cycle on.
    if (checkIn.openScreen)
        if (engine::Node* screen = StackManager::Instance(world()).dailyRewardScreen) ExtentionMethods::Activate(*screen);
    // Set even when there was no screen to open, so the check-in is not tried again in this run.
    isCheckLogin = true;
}

}  // namespace game
