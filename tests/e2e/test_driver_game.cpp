// A CLASSIC game through the driver: prepared boards score as the rules say, the tray refills only when
// empty, the switches store 1 for off, and a hopeless tray ends the game with the best score stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "e2e/DriverRun.h"

using testing_support::RunDriver;
using testing_support::ShapeWithBlocks;
using nlohmann::json;

namespace {

// Each script in these tests begins with this. The pieces are adjacent literals joined at compile
// time, and the last newline lets a test append its own commands directly.
const char* kStart = "seed 7\n" RETURNING_PLAYER "tap MainScreen/btn-play\nwait 1\n";

bool Played(const json& dump, const std::string& clip) {
    const auto& p = dump["played"];
    return std::find(p.begin(), p.end(), clip) != p.end();
}

TEST(DriverGame, PreparedBoardsScoreAsTheRulesSay) {
    int line3 = ShapeWithBlocks(json::parse("[[0,0],[0,1],[0,2]]"));
    ASSERT_GE(line3, 0);
    std::string give = "give 0 " + std::to_string(line3);

    struct Case {
        const char* name;
        std::string prepare;  // fills row 0 from column 3, and anything else
        std::string types;    // of the dropped shape
        int score;
        const char* form;
        // -1 means the popup's index is not compared for this case.
        int index;
    } cases[] = {
        {"one mixed row", "fill 0 3 0\nfill 0 4 1\nfill 0 5 0\nfill 0 6 1\nfill 0 7 0\nfill 0 8 1\n", " 0 0 0",
         21, "position", -1},
        {"single-coloured row takes the other B blocks", "fill 0 3 1\nfill 0 4 1\nfill 0 5 1\nfill 0 6 1\n"
         "fill 0 7 1\nfill 0 8 1\nfill 5 5 1\nfill 7 2 1\nfill 6 6 0\n", " 1 1 1", 48 + 2 * 2, "centre", 1},
        {"a row and a column through one cell",
         "fill 0 3 0\nfill 0 4 1\nfill 0 5 0\nfill 0 6 1\nfill 0 7 0\nfill 0 8 1\nfill 1 0 0\nfill 2 0 1\n"
         "fill 3 0 0\nfill 4 0 1\nfill 5 0 0\nfill 6 0 1\nfill 7 0 0\nfill 8 0 1\n", " 0 1 0", 3 + 36, "centre", 0},
    };
    for (const auto& c : cases) {
        // The drop names slot 0, then row 0 and column 0 for the shape's first block. Only the
        // second dump is examined, taken after a wait of 1 second.
        auto r = RunDriver(std::string(kStart) + c.prepare + give + c.types + "\ndump\ndrop 0 0 0\nwait 1\ndump\n");
        ASSERT_EQ(r.status, 0) << c.name << ": " << r.err;
        auto dumps = r.dumps();
        ASSERT_EQ(dumps.size(), 2u) << c.name;
        const json& after = dumps[1];
        EXPECT_EQ(after["score"], c.score) << c.name;
        EXPECT_EQ(after["moves"], 1) << c.name;
        // Without a popup this is null and the key lookups below would throw, so the check is
        // fatal.
        ASSERT_TRUE(after["popup"].is_object()) << c.name;
        EXPECT_EQ(after["popup"]["form"], c.form) << c.name;
        EXPECT_EQ(after["popup"]["text"], "+" + std::to_string(c.score)) << c.name;
        if (c.index >= 0) {
            EXPECT_EQ(after["popup"]["index"], c.index) << c.name;
        }
        EXPECT_TRUE(Played(after, "place")) << c.name;
        EXPECT_TRUE(Played(after, "line-clear")) << c.name;
        // The three cells just placed must be gone along with the six prepared ones.
        for (int col = 0; col < 9; ++col) EXPECT_EQ(after["game"]["ids"][0][col], -1) << c.name << " col " << col;
    }
}

TEST(DriverGame, APlacementWithoutClearScoresItsCellsAndTheTrayRefillsOnlyWhenEmpty) {
    int single = ShapeWithBlocks(json::parse("[[0,0]]"));
    ASSERT_GE(single, 0);
    std::string s = std::to_string(single);
    // The three cells lie far apart, so no row, column or area fills and the score counts cells
    // alone. Slot 0 is named in each drop because the shapes left over move towards it.
    auto r = RunDriver(std::string(kStart) + "give 0 " + s + " 0\ngive 1 " + s + " 0\ngive 2 " + s + " 0\n" +
                       "drop 0 4 4\nwait 0.5\ndump\ndrop 0 8 8\nwait 0.5\ndump\ndrop 0 0 8\nwait 0.5\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    auto d = r.dumps();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0]["score"], 1);
    // A cell's id is the number of the shape that filled it, while its colour is kept apart in
    // types.
    EXPECT_EQ(d[0]["game"]["ids"][4][4], single);
    EXPECT_TRUE(d[0]["tray"][2].is_null()) << "one placed, two packed left, no top-up";
    EXPECT_FALSE(d[0]["tray"][1].is_null());
    EXPECT_TRUE(d[1]["tray"][1].is_null());
    EXPECT_EQ(d[1]["score"], 2);
    for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(d[2]["tray"][slot].is_null()) << "refilled when empty";
    EXPECT_EQ(d[2]["moves"], 3);
}

// Sound and vibes are tapped once and end at 1. Music is tapped twice, so its 0 shows that
// switching back on writes a value and does not just remove the key.
TEST(DriverGame, SwitchesStoreOneForOff) {
    auto r = RunDriver(std::string(kStart) +
                       "tap GamePlay/btn-pause\nwait 0.5\ntap Paused/btn-sound\nwait 0.5\ntap Paused/btn-music\n"
                       "wait 0.5\ntap Paused/btn-vibes\nwait 0.5\ntap Paused/btn-music\nwait 0.5\n"
                       "pref get isSoundEnabled\npref get isMusicEnabled\npref get isVibesEnabled\n");
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_EQ(r.lines[0]["value"], 1);
    EXPECT_EQ(r.lines[1]["value"], 0);
    EXPECT_EQ(r.lines[2]["value"], 1);
}

TEST(DriverGame, AHopelessTrayEndsTheGameWithTheBestScoreStored) {
    int line3 = ShapeWithBlocks(json::parse("[[0,0],[0,1],[0,2]]"));
    ASSERT_GE(line3, 0);
    // Score 21 with one clear, then fill the whole board: nothing fits any more.
    std::string script = std::string(kStart) +
                         "fill 0 3 0\nfill 0 4 1\nfill 0 5 0\nfill 0 6 1\nfill 0 7 0\nfill 0 8 1\ngive 0 " +
                         std::to_string(line3) + " 0 0 0\ndrop 0 0 0\nwait 1\n";
    // Alternating types keep every full line mixed. The best score still being 21 at the end shows
    // that filling cells by script earns nothing.
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col)
            script += "fill " + std::to_string(row) + " " + std::to_string(col) + " " + std::to_string((row + col) % 2) + "\n";
    // The rescue offered for the hopeless tray is declined.
    script += "give 1 " + std::to_string(line3) + " 0 0 0\nwait 2.5\ntap Rescue/btn-close\nwait 1\ndump\npref get BestScore_CLASSIC\n";
    auto r = RunDriver(script);
    ASSERT_EQ(r.status, 0) << r.err;
    const json& d = r.lastDump();
    EXPECT_EQ(d["stack"].back(), "GameOver");
    EXPECT_TRUE(d["game"].is_null());
    EXPECT_TRUE(Played(d, "game-over"));
    // The pref line is printed after the dump, so it is the last of all lines while lastDump still
    // finds the dump before it.
    EXPECT_EQ(r.lines.back()["value"], 21);
}

}  // namespace
