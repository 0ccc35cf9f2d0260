// The first day's reward through the driver: however a new player leaves the tutorial, the menu comes
// back with the day's reward window above it, and a tap on its receive button pays; a returning day
// opens it the same way over the menu.
#include <gtest/gtest.h>

#include <string>

#include "e2e/DriverRun.h"

using nlohmann::json;
using testing_support::RunDriver;

namespace {

struct WayToTheMenu {
    const char* name;
    std::string script;  // from a fresh store to the menu shown
    int coinsBefore;     // the tutorial's 1000 once it was finished
    int dayCoins;
};

std::string FinishTutorial() {
    std::string script = "frames 2\n";
    for (int step = 0; step < 4; ++step) script += "drop 0 4 4\nwait 2\n";
    return script;
}

TEST(DriverFirstDay, EveryWayToTheMenuShowsTheDaysRewardAboveItAndItsButtonPays) {
    const WayToTheMenu ways[] = {
        {"tutorial end, home", FinishTutorial() + "tap TutorialComplete/btn-home\nwait 1.5\n", 1000, 30},
        {"tutorial end, back", FinishTutorial() + "back\nwait 1.5\n", 1000, 30},
        {"skip", "frames 2\ntap TutorialPanel/btn-skip\nwait 1.5\n", 0, 30},
        {"pause screen's home", "frames 2\nback\nwait 0.5\ntap Paused/btn-home\nwait 1.5\n", 0, 30},
        {"a returning day", RETURNING_PLAYER "frames 2\n", 0, 50},
    };
    for (const WayToTheMenu& way : ways) {
        SCOPED_TRACE(way.name);
        auto r = RunDriver("now 2026-03-01T10:00:00\nseed 5\n" + way.script +
                           "wait 0.5\ndump\ntap DailyReward/btn-receive\nwait 0.5\ndump\n");
        ASSERT_EQ(r.status, 0) << r.err;
        auto dumps = r.dumps();
        ASSERT_EQ(dumps.size(), 2u);
        const json& menu = dumps[0]["stack"];
        ASSERT_GE(menu.size(), 2u) << menu;
        EXPECT_EQ(menu[menu.size() - 2], "MainScreen") << menu;
        EXPECT_EQ(menu.back(), "DailyReward") << menu;
        EXPECT_EQ(dumps[0]["coins"], way.coinsBefore);

        EXPECT_EQ(dumps[1]["coins"], way.coinsBefore + way.dayCoins) << "the tap reached the receive button";
        EXPECT_EQ(dumps[1]["stack"].back(), "Reward");
    }
}

}  // namespace
