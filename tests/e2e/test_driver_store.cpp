// Stored values outside their range, as the driver's dump reports them: the values the game plays with.
#include <gtest/gtest.h>

#include <string>

#include "e2e/DriverRun.h"

using testing_support::RunDriver;

TEST(DriverStore, OutOfRangeValuesDumpAsTheDefaultsAndAreLoggedOnce) {
    auto r = RunDriver(
        RETURNING_PLAYER "pref set coinBalance -5\npref set Level_CLASSIC -3\n"
        "pref set BestScore_CLASSIC 99999999999\ndump\nwait 1\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // Each key has its own default, so a bad level gives 1 where a bad balance or best score gives
    // 0. The stored best, 99999999999, is more than a 32-bit int can hold.
    const auto& dump = r.lastDump();
    EXPECT_EQ(dump["coins"], 0);
    EXPECT_EQ(dump["level"], 1);
    EXPECT_EQ(dump["best"], 0);
    for (const std::string key : {"coinBalance", "Level_CLASSIC", "BestScore_CLASSIC"}) {
        // The second search starts one character past the first hit, so a repeat from the later
        // dump would be found.
        std::size_t first = r.err.find(key + " holds");
        EXPECT_NE(first, std::string::npos) << key << " in: " << r.err;
        EXPECT_EQ(r.err.find(key + " holds", first + 1), std::string::npos) << key << " logged more than once";
    }
}
