// A lost game through the driver: a full board with a hopeless tray offers the rescue, and each way
// out of the rescue screen does what the player chose.
#include <gtest/gtest.h>

#include <string>

#include "e2e/DriverRun.h"

using nlohmann::json;
using testing_support::RunDriver;

namespace {

// A CLASSIC game with the whole board filled in two classes and a five-long row dealt: no move is left,
// and after the offer's sound and alert the rescue screen is open.
std::string LostGame(int coins) {
    std::string script = "seed 7\n" RETURNING_PLAYER "pref set coinBalance " + std::to_string(coins) +
                         "\ntap MainScreen/btn-play\nwait 1\n";
    // Classes alternate by parity, (0, 0) getting 0 and (0, 1) getting 1, so no row or column is
    // of a single class.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            script += "fill " + std::to_string(r) + " " + std::to_string(c) + " " + std::to_string((r + c) % 2) + "\n";
    // Slot 0 gets shape 8, its five blocks all of class 0. The dump here belongs to every script
    // built on this one, so a test's own dumps start at index 1.
    return script + "give 0 8 0 0 0 0 0\nwait 2.5\ndump\n";
}

// The cells a rescue empties: 27 in rows 3 to 5 plus 27 in columns 3 to 5, less the 9 shared, make
// 45. The four 3 x 3 corners, 36 cells, stay filled.
bool Middle(int r, int c) { return (r >= 3 && r <= 5) || (c >= 3 && c <= 5); }

TEST(DriverRescue, AHopelessBoardOffersTheRescue) {
    auto fresh = RunDriver(RETURNING_PLAYER "tap MainScreen/btn-play\nwait 1\ndump\n");
    ASSERT_EQ(fresh.status, 0) << fresh.err;
    EXPECT_TRUE(fresh.lastDump()["game"]["reason"].is_null()) << "no ending decided yet";
    EXPECT_EQ(fresh.lastDump()["game"]["rescues"], json::parse("[0, 0]"));

    // The text answer comes after the dump, so it is the last line while lastDump() still finds
    // the offer.
    auto r = RunDriver(LostGame(0) + "text Rescue/Message\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const json& d = r.lastDump();
    EXPECT_EQ(d["stack"].back(), "Rescue");
    EXPECT_EQ(d["game"]["reason"], "OUT_OF_MOVES");
    EXPECT_EQ(r.lines.back()["text"], "Clear the three middle rows\nand columns and play on.");
    EXPECT_EQ(d["game"]["rescues"], json::parse("[0, 0]"));
    const auto& p = d["played"];
    EXPECT_NE(std::find(p.begin(), p.end(), "failed"), p.end());
}

TEST(DriverRescue, CoinsClearTheBoardCentreAndPlayGoesOn) {
    // The rescue costs 100 of the 130 coins. The tray is kept, so slot 0 still holds the five-long
    // row, which then fits across columns 0 to 4 of the emptied row 4 without completing a line;
    // its id can therefore be read back from the board.
    auto r = RunDriver(LostGame(130) + "tap Rescue/btn-rescue-using-coins\nwait 3\ndump\ndrop 0 4 0\nwait 1\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    auto d = r.dumps();
    ASSERT_EQ(d.size(), 3u);
    const json& rescued = d[1];
    EXPECT_EQ(rescued["stack"].back(), "GamePlay");
    EXPECT_EQ(rescued["coins"], 30);
    EXPECT_EQ(rescued["game"]["rescues"], json::parse("[1, 0]"));
    // Comparing both ways also catches a corner cell that was wrongly emptied.
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col)
            EXPECT_EQ(rescued["game"]["ids"][row][col] == -1, Middle(row, col)) << row << ", " << col;
    EXPECT_TRUE(rescued["tray"][0]["canPlace"]);
    EXPECT_EQ(d[2]["moves"], rescued["moves"].get<int>() + 1) << "the next shape is placed";
    EXPECT_EQ(d[2]["game"]["ids"][4][0], 8);
}

// In `rescues` the first number counts rescues by coins, the second those by video. With 40 coins
// the price of 100 is out of reach, so that button leads to Ads, and no case changes the balance.
TEST(DriverRescue, EachWayOutOfTheRescueScreen) {
    struct Case {
        const char* name;
        std::string choice;
        const char* top;
        const char* rescues;  // null: the game is over
        int coins;
    } cases[] = {
        {"a video watched to the end", "video ready\ntap Rescue/btn-rescue-using-watch-video\nvideo watch\n",
         "GamePlay", "[0, 1]", 40},
        {"a video closed early", "video ready\ntap Rescue/btn-rescue-using-watch-video\nvideo close\n", "Rescue",
         "[0, 0]", 40},
        {"too few coins", "tap Rescue/btn-rescue-using-coins\n", "Ads", "[0, 0]", 40},
        {"declined", "tap Rescue/btn-close\n", "GameOver", nullptr, 40},
        {"the back key", "back\n", "GameOver", nullptr, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = RunDriver(LostGame(40) + c.choice + "wait 3\ndump\n");
        ASSERT_EQ(r.status, 0) << r.err;
        const json& d = r.lastDump();
        EXPECT_EQ(d["stack"].back(), c.top);
        EXPECT_EQ(d["coins"], c.coins);
        // Once the game is over the dump's `game` is null, so there are no counters to compare.
        if (c.rescues) {
            EXPECT_EQ(d["game"]["rescues"], json::parse(c.rescues));
        } else {
            EXPECT_TRUE(d["game"].is_null());
        }
        EXPECT_FALSE(d["video"]["playing"]);
    }
}

}  // namespace
