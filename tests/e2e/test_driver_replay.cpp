// A seeded game replays: the same seed and script give the same dumps line for line, and another seed
// deals another tray.
#include <gtest/gtest.h>

#include <string>

#include "e2e/DriverRun.h"

using testing_support::RunDriver;

namespace {

// Three refills' worth of drops over the whole board; a shape that does not fit where it is dropped
// goes back to its slot, which the replay must repeat as well.
std::string Game(int seed) {
    std::string s = "seed " + std::to_string(seed) + "\n" RETURNING_PLAYER "tap MainScreen/btn-play\nwait 1\ndump\n";
    const char* drops[] = {"0 0 0", "0 0 4", "0 4 0", "0 4 4", "0 8 0", "0 2 6", "0 6 6", "0 8 8", "0 3 2"};
    for (const char* d : drops) s += std::string("drop ") + d + "\nwait 0.6\ndump\n";
    return s;
}

}  // namespace

TEST(DriverReplay, TheSameSeedAndScriptGiveTheSameDumps) {
    const auto first = RunDriver(Game(7));
    const auto second = RunDriver(Game(7));
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(second.status, 0) << second.err;
    const auto dumps = first.dumps();
    ASSERT_EQ(dumps.size(), 10u);
    EXPECT_GT(dumps.back()["moves"].get<int>(), 0) << "the script placed nothing";
    EXPECT_EQ(dumps, second.dumps());

    const auto other = RunDriver(Game(8));
    ASSERT_EQ(other.status, 0) << other.err;
    EXPECT_NE(dumps.front()["tray"], other.dumps().front()["tray"]) << "seeds 7 and 8 dealt the same tray";
}
