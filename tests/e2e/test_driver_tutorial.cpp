// A first run through the driver: a fresh store opens the tutorial, its four steps end on the complete
// screen with the reward, play goes on into a CLASSIC game, and the tutorial again from the menu pays
// nothing more.
#include <gtest/gtest.h>

#include <string>

#include "e2e/DriverRun.h"

using nlohmann::json;
using testing_support::RunDriver;

namespace {

int FilledCells(const json& dump) {
    int n = 0;
    for (const auto& row : dump["game"]["ids"])
        for (const auto& id : row) n += id.get<int>() >= 0 ? 1 : 0;
    return n;
}

TEST(DriverTutorial, AFreshStorePlaysTheTutorialThroughIntoAClassicGame) {
    std::string script = "seed 5\nframes 2\ndump\n";
    for (int step = 0; step < 4; ++step) script += "drop 0 4 4\nwait 2\ndump\n";
    // The first classic game is the first day of the daily reward: its screen opens over the game.
    script += "tap TutorialComplete/btn-play\nwait 1.5\ndump\ntap DailyReward/btn-receive\nwait 0.5\n"
              "tap Reward/btn-close\nwait 0.5\n";
    // Home, then the tutorial from the menu once more: it ends on the complete screen without a reward.
    script += "tap TopPanel/btn-home\nwait 1.5\ntap MainScreen/btn-tutorial\nwait 1.5\ndump\n";
    for (int step = 0; step < 4; ++step) script += "drop 0 4 4\nwait 2\n";
    script += "dump\n";
    auto r = RunDriver(script);
    ASSERT_EQ(r.status, 0) << r.err;
    auto dumps = r.dumps();
    ASSERT_EQ(dumps.size(), 8u);

    // Figure sizes: 8 cells of a row, 8 of an area, each plus the 20 corner-cross cells when one-coloured.
    const int filled[] = {8, 8, 28, 28};
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        const json& d = dumps[step];
        EXPECT_EQ(d["mode"], "TUTORIAL");
        EXPECT_EQ(d["game"]["tutorialStep"], step);
        EXPECT_EQ(FilledCells(d), filled[step]);
        EXPECT_EQ(d["game"]["ids"][4][4], -1);
        EXPECT_EQ(d["score"], 0);
    }
    const json& done = dumps[4];
    EXPECT_EQ(done["stack"].back(), "TutorialComplete");
    EXPECT_EQ(done["game"]["tutorialStep"], 4);
    EXPECT_EQ(FilledCells(done), 0);
    EXPECT_EQ(done["coins"], 1000);

    const json& classic = dumps[5];
    EXPECT_EQ(classic["mode"], "CLASSIC");
    EXPECT_EQ(classic["stack"], json::parse(R"(["GamePlay","DailyReward"])"));
    EXPECT_EQ(classic["game"]["tutorialStep"], -1);
    EXPECT_EQ(classic["tray"].size(), 3u);

    EXPECT_EQ(dumps[6]["mode"], "TUTORIAL");
    EXPECT_EQ(dumps[6]["game"]["tutorialStep"], 0);
    EXPECT_EQ(dumps[7]["stack"].back(), "TutorialComplete");
    EXPECT_EQ(dumps[7]["coins"], 1030) << "the tutorial pays nothing the second time; the day's 30 coins stay";
}

// A new player who misses: before every step's right drop the block lands on the cell beside
// the centre and in a corner, and goes back to the tray; the tutorial still ends on its complete screen.
TEST(DriverTutorial, MissedDropsStillLeadToTheEnd) {
    std::string script = "seed 5\nframes 2\n";
    for (int step = 0; step < 4; ++step) script += "drop 0 4 3\nwait 0.5\ndrop 0 0 0\nwait 0.5\ndrop 0 4 4\nwait 2\ndump\n";
    auto r = RunDriver(script);
    ASSERT_EQ(r.status, 0) << r.err;
    auto dumps = r.dumps();
    ASSERT_EQ(dumps.size(), 4u);
    for (int step = 0; step < 4; ++step) EXPECT_EQ(dumps[step]["game"]["tutorialStep"], step + 1) << step;
    EXPECT_EQ(dumps[3]["stack"].back(), "TutorialComplete");
    EXPECT_EQ(dumps[3]["coins"], 1000);
}

}  // namespace
