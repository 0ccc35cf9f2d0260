// Screens over a game through the driver: a level-up earned by the last clear is shown before the
// ending, the ending leaves no screen of the finished game on the stack, and a shape still held when
// the game is covered never lands behind the cover.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "e2e/DriverRun.h"

using nlohmann::json;
using testing_support::RunDriver;
using Stack = std::vector<std::string>;

namespace {

const std::string kStart = "seed 7\n" RETURNING_PLAYER "tap MainScreen/btn-play\nwait 1\n";

// Canvas points a finger uses: the middle of the tray's first slot, and the board's centre.
const std::string kFirstSlot = "-232 -380", kBoardCentre = "0 90";

// The catalogue ID of each shape, by its blocks as the catalogue lists them.
std::map<std::string, int> CatalogueIDs() {
    auto r = RunDriver(kStart + "catalogue\n");
    EXPECT_EQ(r.status, 0) << r.err;
    std::map<std::string, int> ids;
    for (const auto& line : r.lines)
        if (line.contains("catalogue"))
            for (const auto& e : line["catalogue"]) ids[e["blocks"].dump()] = e["id"];
    return ids;
}

struct Shapes {
    std::string one, row3, column3, square3;
};

Shapes Catalogue() {
    auto ids = CatalogueIDs();
    auto id = [&](const char* blocks) {
        auto it = ids.find(json::parse(blocks).dump());
        EXPECT_NE(it, ids.end()) << "no shape " << blocks;
        return it == ids.end() ? std::string("0") : std::to_string(it->second);
    };
    return {id("[[0,0]]"), id("[[0,0],[0,1],[0,2]]"), id("[[0,0],[1,0],[2,0]]"),
            id("[[0,0],[0,1],[0,2],[1,0],[1,1],[1,2],[2,0],[2,1],[2,2]]")};
}

std::string Fill(int row, int col, int type) {
    return "fill " + std::to_string(row) + " " + std::to_string(col) + " " + std::to_string(type) + "\n";
}

// Seven mixed rows of 21 points: 147 experience, three short of level 2.
std::string NearlyLevelTwo(const Shapes& s) {
    std::string script;
    for (int round = 0; round < 7; ++round) {
        for (int col = 3; col < 9; ++col) script += Fill(0, col, col % 2);
        script += "give 0 " + s.row3 + " 0 0 0\ndrop 0 0 0\nwait 0.5\n";
    }
    return script;
}

// A full board but for column 8's top three cells and three cells beside them: a column of three
// there clears column 8 (nine cells), and the rows of three left in the tray then fit nowhere.
std::string LastColumnClear(const Shapes& s) {
    std::string script;
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col)
            if (!(row < 3 && (col == 6 || col == 8))) script += Fill(row, col, (row + col) % 2);
    return script + "give 0 " + s.column3 + " 0 1 0\ngive 1 " + s.row3 + " 0 1 0\ngive 2 " + s.row3 +
           " 1 0 1\ndrop 0 0 8\n";
}

// Row 0 of B with B blocks all over the board: the single-coloured row takes every B with it, some
// fifty cells breaking for over a second. What is left has no empty 3 x 3 for the squares in the tray.
std::string LastColourClear(const Shapes& s) {
    std::string script;
    for (int col = 3; col < 9; ++col) script += Fill(0, col, 1);
    for (int row = 1; row < 8; ++row)
        for (int col = 0; col < 9; ++col)
            if (!(row == 1 && col == 1)) script += Fill(row, col, (row + col) % 3 == 0 ? 0 : 1);
    const std::string nine = " 0 0 0 0 0 0 0 0 0";
    return script + "give 0 " + s.row3 + " 1 1 1\ngive 1 " + s.square3 + nine + "\ngive 2 " + s.square3 + nine +
           "\ndrop 0 0 0\n";
}

// After the game-over screen: home with the back key, a new game, and the back key in it.
// The game without a move offers its rescue (a sound, then the alert, then the screen); it is declined.
const std::string kDeclineRescue = "wait 2.5\ntap Rescue/btn-close\n";

const std::string kNextGameBack = "back\nwait 1\ntap MainScreen/btn-play\nwait 1\nback\nwait 0.5\ndump\n";

}  // namespace

TEST(DriverCoveredGame, ALevelUpOnTheLastClearIsShownBeforeTheEnding) {
    const Shapes s = Catalogue();
    struct Case {
        const char* name;
        std::string lastClear;
    } cases[] = {
        {"a short clear, over before the level-up opens", LastColumnClear(s)},
        {"a long clear, still breaking when the level-up opens", LastColourClear(s)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = RunDriver(kStart + NearlyLevelTwo(s) + c.lastClear +
                           "wait 1.3\ndump\nwait 1.5\ntap LevelUp/btn-close\n" + kDeclineRescue + "wait 1\ndump\n" + kNextGameBack);
        ASSERT_EQ(r.status, 0) << r.err;
        auto d = r.dumps();
        ASSERT_EQ(d.size(), 3u);
        EXPECT_EQ(d[0]["stack"], (Stack{"GamePlay", "LevelUp"})) << "the ending waits for the level-up";
        EXPECT_FALSE(d[0]["game"].is_null());
        EXPECT_EQ(d[0]["level"], 2);
        EXPECT_EQ(d[1]["stack"], (Stack{"GamePlay", "GameOver"}));
        EXPECT_TRUE(d[1]["game"].is_null());
        EXPECT_EQ(d[2]["stack"], (Stack{"GamePlay", "Paused"})) << "the next game's back key pauses it";
    }
}

TEST(DriverCoveredGame, APauseDuringTheLastClearClosesWithTheEnding) {
    const Shapes s = Catalogue();
    for (const std::string pause : {"back", "tap GamePlay/btn-pause"}) {
        SCOPED_TRACE(pause);
        auto r = RunDriver(kStart + LastColumnClear(s) + pause + "\ndump\n" + kDeclineRescue + "wait 1\ndump\n" + kNextGameBack);
        ASSERT_EQ(r.status, 0) << r.err;
        auto d = r.dumps();
        ASSERT_EQ(d.size(), 3u);
        EXPECT_EQ(d[0]["stack"], (Stack{"GamePlay", "Paused"}));
        EXPECT_EQ(d[1]["stack"], (Stack{"GamePlay", "GameOver"}));
        EXPECT_TRUE(d[1]["game"].is_null());
        EXPECT_EQ(d[2]["stack"], (Stack{"GamePlay", "Paused"})) << "opened, not a hidden one closed";
    }
}

TEST(DriverCoveredGame, AShapeHeldWhenTheGameIsCoveredIsNotPlaced) {
    const Shapes s = Catalogue();
    struct Case {
        const char* cover;
        const char* uncover;  // back to the game afterwards
        Stack covered;
    } cases[] = {
        {"back", "tap Paused/btn-close", {"GamePlay", "Paused"}},
        {"tap GamePlay/btn-pause", "tap Paused/btn-close", {"GamePlay", "Paused"}},
        {"pause", "resume", {"GamePlay"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cover);
        auto r = RunDriver(kStart + "give 0 " + s.one + " 0\ndown " + kFirstSlot + "\nmove -200 -300\nmove " +
                           kBoardCentre + "\n" + c.cover + "\nup " + kBoardCentre + "\nwait 0.5\ndump\n" +
                           c.uncover + "\nwait 0.5\ndrop 0 4 4\nwait 0.5\ndump\n");
        ASSERT_EQ(r.status, 0) << r.err;
        auto d = r.dumps();
        ASSERT_EQ(d.size(), 2u);
        EXPECT_EQ(d[0]["stack"], c.covered);
        EXPECT_EQ(d[0]["moves"], 0);
        EXPECT_EQ(d[0]["score"], 0);
        for (const auto& row : d[0]["game"]["ids"])
            for (const auto& id : row) EXPECT_EQ(id, -1);
        EXPECT_EQ(d[0]["tray"][0]["id"].dump(), s.one) << "back in its slot";
        const auto& played = d[0]["played"];
        EXPECT_NE(std::find(played.begin(), played.end(), "select"), played.end()) << "it was picked up";
        EXPECT_NE(std::find(played.begin(), played.end(), "not-placed"), played.end());
        EXPECT_EQ(d[1]["moves"], 1) << "the next drag places as usual";
        EXPECT_EQ(d[1]["game"]["ids"][4][4].dump(), s.one);
    }
}
