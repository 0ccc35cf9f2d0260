// The head-up display's home button through the driver: once a shape is down it asks before throwing the
// game away, and each answer does what the player chose; before the first drop, and on the pause
// screen's way home (which keeps the game), it does not ask.
#include <gtest/gtest.h>

#include <string>

#include "e2e/DriverRun.h"

using nlohmann::json;
using testing_support::RunDriver;

namespace {

constexpr const char* kQuestion = "Leave-Confirm-Game";

std::string StartMode(const std::string& button) {
    return "seed 3\n" RETURNING_PLAYER "tap MainScreen/btn-modes\nwait 1\ntap " + button + "\nwait 1\n";
}

TEST(DriverLeaveGame, AfterADropHomeAsksAndEachAnswerDoesWhatItSays) {
    struct Case {
        const char* name;
        const char* answer;
        bool left;
    } cases[] = {
        {"leave", "tap Leave-Confirm-Game/btn-leave\n", true},
        {"stay", "tap Leave-Confirm-Game/btn-stay\n", false},
        {"the close icon", "tap Leave-Confirm-Game/btn-close\n", false},
        {"the back button", "back\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // TIMED, so the countdown shows whether the question holds it.
        auto r = RunDriver(StartMode("btn-timed") + "drop 0 0 0\nwait 1\ndump\ntap TopPanel/btn-home\nwait 0.5\ndump\n"
                           "wait 5\ndump\n" + c.answer + "wait 1.5\ndump\n" +
                           // Starting the mode again shows whether the game left was kept.
                           (c.left ? "tap MainScreen/btn-modes\nwait 1\ntap btn-timed\nwait 1\ndump\n" : "wait 2\ndump\n"));
        ASSERT_EQ(r.status, 0) << r.err;
        auto d = r.dumps();
        ASSERT_EQ(d.size(), 5u);
        const json& played = d[0];
        ASSERT_EQ(played["moves"], 1);

        EXPECT_EQ(d[1]["stack"], json::array({"GamePlay", kQuestion}));
        EXPECT_EQ(d[1]["game"]["ids"], played["game"]["ids"]);
        EXPECT_EQ(d[2]["timeLeft"], d[1]["timeLeft"]) << "the countdown holds while the question is up";

        if (c.left) {
            EXPECT_EQ(d[3]["stack"].back(), "MainScreen");
            EXPECT_TRUE(d[3]["game"].is_null());
            EXPECT_EQ(d[4]["mode"], "TIMED");
            EXPECT_EQ(d[4]["moves"], 0) << "the game left was not saved";
        } else {
            EXPECT_EQ(d[3]["stack"], json::array({"GamePlay"}));
            EXPECT_EQ(d[3]["game"]["ids"], played["game"]["ids"]) << "the same game goes on";
            EXPECT_EQ(d[3]["moves"], 1);
            EXPECT_LT(d[4]["timeLeft"].get<double>(), d[3]["timeLeft"].get<double>() - 1.5) << "the countdown runs again";
        }
    }
}

TEST(DriverLeaveGame, NoQuestionBeforeTheFirstDropOrOnThePauseScreensWayHome) {
    struct Case {
        const char* name;
        std::string way;
        int movesKept;  // the moves of the game found on starting CLASSIC again
    } cases[] = {
        {"home before the first drop", "tap TopPanel/btn-home\nwait 0.1\ndump\n", 0},
        {"the pause screen's home", "drop 0 0 0\nwait 1\ntap TopPanel/btn-pause\nwait 0.5\ntap Paused/btn-home\nwait 0.1\ndump\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = RunDriver(StartMode("btn-classic") + c.way + "wait 1.5\ndump\ntap MainScreen/btn-play\nwait 1.5\ndump\n");
        ASSERT_EQ(r.status, 0) << r.err;
        auto d = r.dumps();
        ASSERT_EQ(d.size(), 3u);
        for (const auto& name : d[0]["stack"]) EXPECT_NE(name, kQuestion);
        EXPECT_EQ(d[1]["stack"].back(), "MainScreen");
        EXPECT_TRUE(d[1]["game"].is_null());
        EXPECT_EQ(d[2]["moves"], c.movesKept);
    }
}

}  // namespace
