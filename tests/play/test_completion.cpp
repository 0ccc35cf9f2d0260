// Completion rules over plain boards: lines and areas through the placed cells, bombs, the
// single-colour test and the cells the preview marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/play/Completion.h"

using namespace game;
using namespace game::completion;

namespace {

// A 9 x 9 board of 3 x 3 areas from nine strings of nine characters: '.' empty, 'A'..'C' a filled
// cell of that class, '*' a bomb, 'a'..'c' a cell previewed with that class.
BoardCells Board(const std::vector<std::string>& rows) {
    BoardCells b{9, 9, {}};
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            char ch = rows[r][c];
            CellState s;
            s.area = (r / 3) * 3 + c / 3;
            s.filled = (ch >= 'A' && ch <= 'C') || ch == '*';
            s.previewed = ch >= 'a' && ch <= 'c';
            if (ch >= 'A' && ch <= 'C') s.type = static_cast<BlockType>(ch - 'A');
            if (ch >= 'a' && ch <= 'c') s.type = static_cast<BlockType>(ch - 'a');
            b.cells.push_back(s);
        }
    return b;
}

std::vector<int> Previewed(const BoardCells& b) {
    std::vector<int> out;
    for (int i = 0; i < 81; ++i)
        if (b.cells[i].previewed) out.push_back(i);
    return out;
}

const std::string kEmpty = ".........";

}  // namespace

TEST(Completion, BombCompletesALineButNeverAnArea) {
    // Row 0 completes through the previewed cells, the bomb counting as filled.
    BoardCells b = Board({"AB*BAaaaa", "BBB......", "AA*......", kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty});
    Completed done = FindCompleted(b, Previewed(b));
    ASSERT_EQ(done.rows.size(), 1u);
    EXPECT_EQ(done.rows[0], RowCells(b, 0));
    EXPECT_TRUE(done.columns.empty());

    // Area 0 has every other cell coloured, but holds a bomb.
    BoardCells area = Board({"AB*......", "BBB......", "AAa......", kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty});
    EXPECT_FALSE(FindCompleted(area, Previewed(area)).any());
}

TEST(Completion, OnlyLinesAndAreasThroughThePlacedCellsAreFound) {
    // Row 8 is full already but no placed cell lies in it; row 0, column 8 and area 2 complete.
    BoardCells b = Board({"AAAAAABBb", "......BBA", "......ABA", "........B", "........B", "........B",
                          "........B", "........B", "AAAAAAAAB"});
    Completed done = FindCompleted(b, {8});
    ASSERT_EQ(done.rows.size(), 1u);
    EXPECT_EQ(done.rows[0].front(), 0);
    ASSERT_EQ(done.columns.size(), 1u);
    EXPECT_EQ(done.columns[0], ColumnCells(b, 8));
    ASSERT_EQ(done.areas.size(), 1u);
    EXPECT_EQ(done.areas[0], (std::vector<int>{6, 7, 8, 15, 16, 17, 24, 25, 26}));
}

TEST(Completion, SingleColouredNeedsAClassInTheFirstCell) {
    using T = BlockType;
    struct Case {
        std::vector<T> classes;
        bool single;
    } cases[] = {
        {{T::B, T::B, T::B}, true},
        {{T::A, T::A, T::B}, false},
        {{T::NONE, T::A, T::A}, false},  // a bomb first
        {{T::A, T::NONE, T::A}, false},
        {{}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSingleColoured(c.classes), c.single);
}

TEST(BreakMarks, ASingleColouredRowMarksEveryBlockOfItsClass) {
    BoardCells b = Board({"AAAAAAaaa", "A.B......", kEmpty, kEmpty, "....A....", kEmpty, kEmpty, kEmpty, "B.......A"});
    std::vector<int> marks = BreakMarkSet(b, Previewed(b));
    std::vector<int> expected = RowCells(b, 0);
    for (int i : {9, 40, 80}) expected.push_back(i);  // the other A blocks, the B ones stay
    EXPECT_EQ(marks, expected);
}

TEST(BreakMarks, AMixedRowMarksOnlyItself) {
    BoardCells b = Board({"AAAABAaaa", "A........", kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty});
    EXPECT_EQ(BreakMarkSet(b, Previewed(b)), RowCells(b, 0));
}

TEST(BreakMarks, ABombFirstNeverTriggersTheColourRule) {
    BoardCells b = Board({"*AAAAAaaa", "A........", kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty});
    EXPECT_EQ(BreakMarkSet(b, Previewed(b)), RowCells(b, 0));
}

TEST(BreakMarks, TwoSingleColouredAreasMarkTheirClassOnce) {
    BoardCells b = Board({"BBBBBB...", "BBBBBB...", "BBbbBB...", kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, "B.A......"});
    std::vector<int> marks = BreakMarkSet(b, Previewed(b));
    std::vector<int> sorted = marks;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a cell marked twice";
    EXPECT_EQ(marks.size(), 19u);  // both areas and the lone B at (8, 0)
    EXPECT_NE(std::find(marks.begin(), marks.end(), 72), marks.end());
    EXPECT_EQ(std::find(marks.begin(), marks.end(), 74), marks.end());
}

TEST(BreakMarks, NothingCompletedMarksNothing) {
    BoardCells b = Board({"AAAAAAaa.", kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty});
    EXPECT_TRUE(BreakMarkSet(b, Previewed(b)).empty());
}
