// The scripted driver end to end: start-up, the first run, play into a game, back, bad lines, pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "e2e/DriverRun.h"

using testing_support::RunDriver;

namespace {

// The outer loop runs the whole start-up twice, once per way of naming the button, so the full
// path and the bare name must lead to the same empty board.
TEST(DriverFrame, PlayFadesIntoAnEmptyClassicBoard) {
    // "btn-play" alone names the menu's button: the tutorial-complete screen's one is hidden.
    for (const char* tap : {"MainScreen/btn-play", "btn-play"}) {
        SCOPED_TRACE(tap);
        auto r = RunDriver(std::string(RETURNING_PLAYER "tap ") + tap + "\nwait 1\ndump\n");
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err.find("not shown"), std::string::npos) << r.err;
        const auto& d = r.lastDump();
        // A const json that is null throws when indexed by key, so a run without a dump stops here
        // with a plain failure.
        ASSERT_FALSE(d.is_null());
        EXPECT_EQ(d["stack"].back(), "GamePlay");
        EXPECT_EQ(d["mode"], "CLASSIC");
        const auto& game = d["game"];
        ASSERT_TRUE(game.is_object());
        // The size checks are fatal because the loops below index the cells unchecked, and reading
        // past the end of a const json array is undefined.
        ASSERT_EQ(game["rows"], 9);
        ASSERT_EQ(game["cols"], 9);
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 9; ++col) {
                EXPECT_EQ(game["ids"][row][col], -1);
                EXPECT_EQ(game["types"][row][col], -1);
                // Integer division numbers the nine 3x3 areas row by row: row 4, column 7 gives 4
                // / 3 * 3 + 7 / 3 = 3 + 2 = 5.
                EXPECT_EQ(game["areas"][row][col], row / 3 * 3 + col / 3) << row << "," << col;
            }
    }
}

// Neither script begins with RETURNING_PLAYER, which is what leaves the store fresh.
TEST(DriverFrame, FreshStoreGoesIntoTheTutorial) {
    // The menu never shows on a first run: a tap at its play button lands on the tutorial instead.
    for (const char* script : {"wait 1\ndump\n", "tap btn-play\nwait 1\ndump\n"}) {
        auto r = RunDriver(script);
        ASSERT_EQ(r.status, 0) << script << r.err;
        EXPECT_EQ(r.lastDump()["mode"], "TUTORIAL") << script;
        EXPECT_EQ(r.lastDump()["stack"].back(), "GamePlay") << script;
    }
}

TEST(DriverFrame, BackOnTheMainMenuAsksToQuit) {
    auto r = RunDriver(RETURNING_PLAYER "frames 2\nback\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    auto stack = r.lastDump()["stack"];
    EXPECT_EQ(stack.back(), "Quit-Confirm-Game");
    // The question opens on top of the menu, which has to stay on the stack beneath it.
    EXPECT_NE(std::find(stack.begin(), stack.end(), "MainScreen"), stack.end());
}

// An unknown command, a malformed number, a node that does not exist and a command with no game to
// act on must each end the run with status 2. Lines count from 1, and the pref line is written out
// so the count can be read here: pref is 1, frames is 2, the failing line is 3.
TEST(DriverFrame, BadLinesStopWithTheirLineNumber) {
    struct Case {
        const char* script;
        const char* says;
    } cases[] = {
        {"frames 1\nfly away\n", "line 2"},
        {"wait soon\n", "line 1"},
        {"pref set isFirstGame 1\nframes 1\ntap MainScreen/btn-nothing\n", "line 3"},
        {"pref set isFirstGame 1\nframes 1\ndrop 0 0 0\n", "line 3"},  // no game on the menu
    };
    for (const auto& c : cases) {
        auto r = RunDriver(c.script);
        EXPECT_EQ(r.status, 2) << c.script;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.script << " said: " << r.err;
    }
}

TEST(DriverFrame, PrefsWrittenBeforeStartUpAreReadAtStartUp) {
    auto r = RunDriver(RETURNING_PLAYER "pref set Level_CLASSIC 7\nframes 2\npref get Level_CLASSIC\n"
                       "pref get nothing\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.lines[0]["value"], 7);
    EXPECT_TRUE(r.lines[1]["value"].is_null());
    EXPECT_EQ(r.lastDump()["level"], 7);
    EXPECT_TRUE(r.lastDump()["game"].is_null());
}

}  // namespace
