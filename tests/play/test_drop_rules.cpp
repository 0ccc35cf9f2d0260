// The rules core over plain boards: placing, completion, the colour rule and the points of a drop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/play/DropRules.h"

using namespace game;

namespace {

// A 9 x 9 board of 3 x 3 areas from nine strings of nine characters: '.' empty, 'A'..'C' a block of
// that class, '*' a bomb.
BoardState Board(const std::vector<std::string>& rows) {
    BoardState b = BoardState::Empty(9, 9, 3);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            const char ch = rows[r][c];
            BoardCell& cell = b.cells[b.Index(r, c)];
            if (ch >= 'A' && ch <= 'C') cell = {1, static_cast<BlockType>(ch - 'A'), true, false, 0};
            if (ch == '*') cell = {-1, BlockType::NONE, true, true, 5};
        }
    return b;
}

}  // namespace

TEST(DropRules, ADropCompletingNothingScoresItsCells) {
    const BoardState b = Board({"AB.......", ".........", ".........", ".........", ".........", ".........",
                                ".........", ".........", "........."});
    const DropShape line3{7, {{0, 0}, {0, 1}, {0, 2}}, {BlockType::A, BlockType::A, BlockType::A}};
    const DropOutcome out = ResolveDrop(b, line3, {0, 2});
    ASSERT_TRUE(out.fits);
    EXPECT_FALSE(out.clears());
    EXPECT_EQ(out.placed, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(out.score.points, 3);
    EXPECT_TRUE(out.breaking.empty());
}
