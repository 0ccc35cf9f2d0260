// The rules core over plain boards: placing, completion, the colour rule, the points of a drop and
// the board it leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/Completion.h"
#include "game/core/DropRules.h"

using namespace game;
using T = BlockType;

namespace {

const std::string kEmpty = ".........";

// A 9 x 9 board of 3 x 3 areas from nine strings of nine characters: '.' empty, 'A'..'C' a block of
// that class, '*' a bomb.
BoardState Board(const std::vector<std::string>& rows) {
    BoardState b = BoardState::Empty(9, 9, 3);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            const char ch = r < static_cast<int>(rows.size()) ? rows[r][c] : '.';
            BoardCell& cell = b.cells[b.Index(r, c)];
            if (ch >= 'A' && ch <= 'C') cell = {1, static_cast<T>(ch - 'A'), true, false, 0};
            if (ch == '*') cell = {-1, T::NONE, true, true, 5};
        }
    return b;
}

const std::vector<placement::Cell> kRow3 = {{0, 0}, {0, 1}, {0, 2}};
const std::vector<placement::Cell> kColumn3 = {{0, 0}, {1, 0}, {2, 0}};
const std::vector<placement::Cell> kRow2 = {{0, 0}, {0, 1}};

bool EachOnce(std::vector<int> cells) {
    std::sort(cells.begin(), cells.end());
    return std::adjacent_find(cells.begin(), cells.end()) == cells.end();
}

}  // namespace

// The scoring of a drop on a 9 x 9 board of 3 x 3 areas, with what the clear takes.
TEST(DropRules, DropsScoreAndClearAsTheRulesSay) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        DropShape shape;
        placement::Cell anchor;
        int points;
        int rows, columns, areas;
        std::size_t breaking;
        std::vector<int> extras;
        ClearPopup popup;
    } cases[] = {
        // A full row the shape does not touch stays, and so does the lone A: the row is mixed.
        {"one mixed row", {"ABABAB...", kEmpty, kEmpty, kEmpty, "A........", kEmpty, kEmpty, kEmpty, "ABABABABA"},
         {7, kRow3, {T::A, T::A, T::A}}, {0, 6}, 21, 1, 0, 0, 9, {}, ClearPopup::AtLine},
        {"single-coloured row takes every other B",
         {"BBBBBB...", kEmpty, kEmpty, kEmpty, kEmpty, ".....B...", "......A..", "..B......", kEmpty},
         {7, kRow3, {T::B, T::B, T::B}}, {0, 6}, 48 + 2 * 2, 1, 0, 0, 11, {5 * 9 + 5, 7 * 9 + 2}, ClearPopup::Colour},
        {"two mixed rows", {"ABABABAB.", "BABABABA."}, {7, kColumn3, {T::A, T::A, T::A}}, {0, 8}, 39, 2, 0, 0, 18, {},
         ClearPopup::Multi},
        {"a row and a column through one cell",
         {"...ABABAB", "A........", "B........", "A........", "B........", "A........", "B........", "A........",
          "B........"},
         {7, kRow3, {T::A, T::B, T::A}}, {0, 0}, 39, 1, 1, 0, 17, {}, ClearPopup::Multi},
        {"one mixed area", {"ABA......", "BAB......"}, {7, kRow3, {T::A, T::B, T::A}}, {2, 0}, 21, 0, 0, 1, 9, {},
         ClearPopup::AtLine},
        {"two mixed areas", {"ABABAB...", "BABABA...", "A...BA..."}, {7, kRow3, {T::A, T::B, T::A}}, {2, 1}, 75, 0, 0,
         2, 18, {}, ClearPopup::Multi},
        {"single-coloured area takes the rest of its class",
         {"BBB......", "BBB......", kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, "B.......A"},
         {7, kRow3, {T::B, T::B, T::B}}, {2, 0}, 48 + 2, 0, 0, 1, 10, {72}, ClearPopup::Colour},
        // Two areas of 90 each: 2 a^2 k plus 3 a^2 k with k = 2; the lone B once.
        {"two single-coloured areas match their class once",
         {"BBBBBB...", "BBBBBB...", "BB..BB...", kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, "B.A......"},
         {7, kRow2, {T::B, T::B}}, {2, 2}, 2 + 180 + 2, 0, 0, 2, 19, {72}, ClearPopup::Colour},
        {"a row and an area share three cells", {"ABA......", "BAB......", "...ABABAB"},
         {7, kRow3, {T::A, T::B, T::A}}, {2, 0}, 39, 1, 0, 1, 15, {}, ClearPopup::Multi},
        // One cell completes a row, a column and an area; the full row 8 is not reached by it.
        {"one cell completes a row, a column and an area",
         {"AAAAAABB.", "......BBA", "......ABA", "........B", "........B", "........B", "........B", "........B",
          "AAAAAAAAB"},
         {7, {{0, 0}}, {T::B}}, {0, 8}, 1 + 36 + 18, 1, 1, 1, 21, {}, ClearPopup::Multi},
        {"a bomb in a row clears with it", {"AB*BAB..."}, {7, kRow3, {T::A, T::A, T::A}}, {0, 6}, 21, 1, 0, 0, 9, {},
         ClearPopup::AtLine},
        {"a bomb first leaves the row mixed", {"*AAAAA...", kEmpty, kEmpty, kEmpty, "....A...."},
         {7, kRow3, {T::A, T::A, T::A}}, {0, 6}, 21, 1, 0, 0, 9, {}, ClearPopup::AtLine},
        {"an area holding a bomb never completes", {"AB*......", "BAB......"}, {7, kRow3, {T::A, T::B, T::A}},
         {2, 0}, 3, 0, 0, 0, 0, {}, ClearPopup::Multi},
        {"a drop completing nothing scores its cells", {"AB......."}, {7, kRow3, {T::A, T::A, T::A}}, {0, 2}, 3, 0,
         0, 0, 0, {}, ClearPopup::Multi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DropOutcome out = ResolveDrop(Board(c.board), c.shape, c.anchor);
        ASSERT_TRUE(out.fits);
        EXPECT_EQ(out.placed.size(), c.shape.blocks.size());
        EXPECT_EQ(out.score.points, c.points);
        EXPECT_EQ(static_cast<int>(out.rows.size()), c.rows);
        EXPECT_EQ(static_cast<int>(out.columns.size()), c.columns);
        EXPECT_EQ(static_cast<int>(out.areas.size()), c.areas);
        EXPECT_EQ(out.breaking.size(), c.breaking);
        EXPECT_TRUE(EachOnce(out.breaking)) << "a cell breaks twice";
        EXPECT_EQ(out.extraCells, c.extras);
        EXPECT_EQ(out.clears(), c.rows + c.columns + c.areas > 0);
        if (out.clears()) {
            EXPECT_EQ(out.popup, c.popup);
        }
    }
}

TEST(DropRules, ClearingOrderFollowsThePlacedCells) {
    // The shape lists its lower block first, so row 2 is reached before row 1.
    const BoardState b = Board({kEmpty, "ABABABAB.", "BABABABA.", kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, "A........"});
    const DropShape upward{3, {{1, 0}, {0, 0}}, {T::A, T::B}};
    const DropOutcome out = ResolveDrop(b, upward, {2, 8});
    EXPECT_EQ(out.placed, (std::vector<int>{26, 17}));
    ASSERT_EQ(out.rows.size(), 2u);
    EXPECT_EQ(out.rows[0], completion::RowCells(b, 2));
    EXPECT_EQ(out.rows[1], completion::RowCells(b, 1));
    std::vector<int> expected = out.rows[0];
    expected.insert(expected.end(), out.rows[1].begin(), out.rows[1].end());
    EXPECT_EQ(out.breaking, expected);

    // A row and a column: the row's cells, then the column's without the crossing, then the colour
    // rule's extras last.
    const BoardState cross = Board({"...AAAAAA", "A........", "A........", "A........", "A........", "A........",
                                    "A........", "A........", "A.......A"});
    const DropOutcome both = ResolveDrop(cross, {7, kRow3, {T::A, T::A, T::A}}, {0, 0});
    ASSERT_EQ(both.breaking.size(), 18u);
    EXPECT_EQ(both.matched, std::vector<T>{T::A});
    for (int i = 0; i < 9; ++i) EXPECT_EQ(both.breaking[i], i);
    for (int r = 1; r < 9; ++r) EXPECT_EQ(both.breaking[8 + r], r * 9);
    EXPECT_EQ(both.breaking.back(), 80);
    EXPECT_EQ(both.score.points, 3 + 36 + 54 + 2);
}

TEST(DropRules, AShapeThatDoesNotFitResolvesToNothing) {
    const BoardState b = Board({"..A......"});
    const DropShape line3{7, kRow3, {T::A, T::A, T::A}};
    for (placement::Cell anchor : {placement::Cell{0, 0}, placement::Cell{0, 7}, placement::Cell{9, 0},
                                   placement::Cell{-1, 3}}) {
        const DropOutcome out = ResolveDrop(b, line3, anchor);
        EXPECT_FALSE(out.fits) << anchor.row << "," << anchor.column;
        EXPECT_TRUE(out.placed.empty());
        EXPECT_EQ(out.score.points, 0);
    }
    EXPECT_FALSE(ResolveDrop(b, {7, {}, {}}, {4, 4}).fits) << "a shape without blocks fits nowhere";
}

TEST(DropRules, ApplyingADropLeavesTheBoardAfterItsClear) {
    // The bomb row clears, the bomb with it; the block below stays.
    BoardState b = Board({"AB*BAB...", "C........"});
    const DropShape line3{7, kRow3, {T::A, T::B, T::C}};
    ApplyDrop(b, line3, ResolveDrop(b, line3, {0, 6}));
    EXPECT_EQ(b, Board({kEmpty, "C........"}));

    // Without a clear the cells take the shape's ID and its classes in block order.
    ApplyDrop(b, line3, ResolveDrop(b, line3, {4, 4}));
    EXPECT_EQ(b.cells[b.Index(4, 4)], (BoardCell{7, T::A, true, false, 0}));
    EXPECT_EQ(b.cells[b.Index(4, 6)], (BoardCell{7, T::C, true, false, 0}));

    // A drop that does not fit changes nothing.
    const BoardState before = b;
    ApplyDrop(b, line3, ResolveDrop(b, line3, {4, 3}));
    EXPECT_EQ(b, before);
}

TEST(DropRules, AClearOfWholeLinesBreaksTheirEmptyCellsWithoutMatching) {
    // Whole lines handed in, empty cells included, with no placement: the first cell has no class, so
    // the A blocks elsewhere stay.
    BoardState b = Board({kEmpty, kEmpty, kEmpty, kEmpty, ".AAAAAAAA", kEmpty, kEmpty, kEmpty, "A........"});
    const DropOutcome out = ResolveClear(b, {completion::RowCells(b, 4)}, {completion::ColumnCells(b, 4)}, {}, 0);
    EXPECT_TRUE(out.matched.empty());
    EXPECT_EQ(out.breaking.size(), 17u);
    EXPECT_EQ(out.score.clearSounds, 1);
    ApplyDrop(b, {}, out);
    EXPECT_EQ(b, Board({kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, "A........"}));
}
