// The special modes through the driver: bombs on schedule in BLAST and CHALLENGE ending the game at
// zero, and the countdown of TIMED falling with the clock, holding while paused and ending the game.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "e2e/DriverRun.h"

using testing_support::RunDriver;
using nlohmann::json;

namespace {

std::string StartMode(const std::string& button) {
    return "seed 3\n" RETURNING_PLAYER "tap MainScreen/btn-modes\nwait 1\ntap " + button + "\nwait 1\n";
}

// Bombs on the board as (row, column, counter).
std::vector<std::array<int, 3>> Bombs(const json& dump) {
    std::vector<std::array<int, 3>> out;
    const json& rows = dump["game"]["bombs"];
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
            if (rows[r][c] != 0) out.push_back({r, c, rows[r][c].get<int>()});
    return out;
}

TEST(DriverModes, BombsComeOnScheduleCountDownAndEndTheGame) {
    for (const char* button : {"btn-blast", "btn-challenge"}) {
        // Single blocks on cells that never complete a line; a bomb never lands there before shape 14
        // as each row taking one keeps some of these cells free.
        std::string script = StartMode(button);
        int placed = 0;
        for (int r = 0; r < 9 && placed < 14; ++r)
            for (int c = 0; c < 9 && placed < 14; ++c)
                if ((r + 2 * c) % 4 == 0) {
                    script += "give 0 1 0\ndrop 0 " + std::to_string(r) + " " + std::to_string(c) + "\ndump\nwait 0.5\n";
                    ++placed;
                }
        // The bomb at 0 brings the rescue offer, declined here.
        script += "wait 2.5\ndump\ntap Rescue/btn-close\nwait 2\ndump\n";
        auto run = RunDriver(script);
        ASSERT_EQ(run.status, 0) << button << ": " << run.err;
        const auto dumps = run.dumps();
        ASSERT_EQ(dumps.size(), 16u);
        for (int shape = 1; shape <= 13; ++shape) {
            const json& d = dumps[shape - 1];
            ASSERT_EQ(d["moves"], shape);
            const auto bombs = Bombs(d);
            const std::size_t expected = shape < 5 ? 0 : shape < 10 ? 1 : 2;
            ASSERT_EQ(bombs.size(), expected) << button << " after shape " << shape;
            if (shape >= 5) {
                EXPECT_EQ(bombs.front()[2], 14 - shape) << button << " after shape " << shape;
            }
            if (shape >= 10) {
                EXPECT_EQ(bombs.back()[2], 19 - shape) << button << " after shape " << shape;
            }
        }
        // Right after the 14th shape the first bomb is down to 0 (read as no counter), the second at 5,
        // and the 14th shape's own bomb at 9, while the ending is under way.
        const auto first = Bombs(dumps[4]).front();
        EXPECT_EQ(dumps[13]["game"]["bombs"][first[0]][first[1]], 0) << button;
        const auto left = Bombs(dumps[13]);
        ASSERT_EQ(left.size(), 2u) << button;
        EXPECT_EQ(left[0][2] + left[1][2], 5 + 9) << button;
        EXPECT_EQ(dumps[14]["stack"].back(), "Rescue") << button;
        EXPECT_EQ(dumps[14]["game"]["reason"], "BOMB_COUNTER_ZERO") << button;
        EXPECT_EQ(dumps.back()["stack"].back(), "GameOver") << button;
        EXPECT_TRUE(dumps.back()["game"].is_null()) << button;
    }
}

TEST(DriverModes, TimedCountdownFallsWithTheClockHoldsWhilePausedAndEndsTheGame) {
    auto run = RunDriver(StartMode("btn-timed") +
                         "dump\nwait 10\ndump\ntap btn-pause\nwait 1\ndump\nwait 5\ndump\ntap btn-close\nwait 2\ndump\n"
                         "wait 60\ndump\ntap Rescue/btn-close\nwait 2\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto d = run.dumps();
    ASSERT_EQ(d.size(), 7u);
    EXPECT_NEAR(d[0]["timeLeft"].get<double>(), 59.0, 0.11);
    EXPECT_NEAR(d[1]["timeLeft"].get<double>(), 49.0, 0.11);
    EXPECT_EQ(d[2]["stack"].back(), "Paused");
    EXPECT_EQ(d[3]["timeLeft"], d[2]["timeLeft"]);
    EXPECT_LT(d[4]["timeLeft"].get<double>(), d[3]["timeLeft"].get<double>() - 1.5);
    EXPECT_EQ(d[5]["stack"].back(), "Rescue") << "time over always brings the rescue offer";
    EXPECT_EQ(d[5]["game"]["reason"], "TIME_OVER");
    EXPECT_EQ(d[6]["stack"].back(), "GameOver");
    EXPECT_TRUE(d[6]["timeLeft"].is_null());
}

TEST(DriverModes, TimeLeftIsNullOutsideTheTimedModesAndSetInChallenge) {
    for (const auto& [button, timed] : {std::pair{"btn-classic", false}, {"btn-blast", false}, {"btn-challenge", true}}) {
        auto run = RunDriver(StartMode(button) + "dump\n");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.lastDump()["timeLeft"].is_number(), timed) << button;
    }
}

}  // namespace
