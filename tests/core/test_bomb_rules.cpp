// The bomb rules over plain boards: the schedule in placed shapes, which rows may take a bomb, and the
// row and cell a new bomb lands on, with the fall-back when no row qualifies.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/core/BombRules.h"

using namespace game;

namespace {

// A 9 x 9 board of 3 x 3 areas: '.' empty, 'A' a block, '*' a bomb; rows not given are empty.
BoardState Board(const std::vector<std::string>& rows) {
    BoardState b = BoardState::Empty(9, 9, 3);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < 9; ++c) {
            BoardCell& cell = b.cells[b.Index(r, c)];
            if (rows[r][c] == 'A') cell = {1, BlockType::A, true, false, 0};
            if (rows[r][c] == '*') cell = {-1, BlockType::NONE, true, true, 5};
        }
    return b;
}

TEST(BombRules, ScheduleBringsBombsAfterTheListedShapes) {
    const std::set<int> due = {5, 10, 14, 18, 22, 26, 30, 33, 36, 39, 42, 45, 48, 50, 52, 54, 56, 58, 60, 62};
    for (int m = 0; m <= 62; ++m) EXPECT_EQ(bombs::IsBombDue(m), due.count(m) == 1) << "after shape " << m;
    EXPECT_TRUE(bombs::IsBombDue(100));
    EXPECT_FALSE(bombs::IsBombDue(101));
}

TEST(BombRules, ARowQualifiesWithAFilledCellAndTwoEmptyOnes) {
    struct Case {
        const char* row;
        bool qualifies;
    };
    const Case cases[] = {
        {".........", false},  // nothing filled
        {"A........", true},
        {"*........", true},   // a bomb counts as filled
        {"AAAAAAA..", true},   // exactly two empty
        {"AAAAAAAA.", false},  // one empty
        {"AAAA*AAAA", false},  // full
    };
    for (const Case& c : cases) EXPECT_EQ(bombs::CheckRowForBombPlace(Board({c.row}), 0), c.qualifies) << c.row;
}

TEST(BombRules, TheRowIsOneThatQualifiesAndTheCellOneOfItsEmptyCells) {
    // Only row 4 qualifies: the others are empty, full or down to one empty cell.
    const BoardState board = Board({"AAAAAAAAA", "AAAAAAAA.", ".........", ".........", "A.A.A.A.A"});
    std::mt19937 random(11);
    std::set<int> cells;
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(bombs::ChooseBombRow(board, random), 4);
        const auto at = bombs::ChooseBombCell(board, 4, random);
        ASSERT_TRUE(at);
        ASSERT_FALSE(board.cells[*at].isFilled);
        cells.insert(*at);
    }
    EXPECT_EQ(cells, (std::set<int>{37, 39, 41, 43}));  // every empty cell of the row, and only those
}

TEST(BombRules, ACrowdedBoardFallsBackOnAnyRowAndAFullRowTakesNoBomb) {
    // Every row is full or has a single gap: none qualifies, so any row may be drawn.
    std::vector<std::string> rows(9, "AAAAAAAAA");
    rows[2] = "AAAA.AAAA";
    rows[6] = "*AAAAAAA.";
    const BoardState board = Board(rows);
    std::mt19937 random(5);
    std::set<int> drawn;
    for (int i = 0; i < 300; ++i) drawn.insert(bombs::ChooseBombRow(board, random));
    EXPECT_EQ(drawn.size(), 9u);

    EXPECT_FALSE(bombs::ChooseBombCell(board, 0, random));  // a full row gets no bomb
    EXPECT_EQ(bombs::ChooseBombCell(board, 2, random), board.Index(2, 4));
    EXPECT_EQ(bombs::ChooseBombCell(board, 6, random), board.Index(6, 8));
}

}  // namespace
