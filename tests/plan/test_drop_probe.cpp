// The drop probe against the drop rules: at every anchor of drawn boards and of the boards seeded greedy
// games pass through, it must say the same fit, points, breaking cells, board and holes as resolving
// and applying the drop does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/bot/BotRun.h"
#include "game/plan/DropProbe.h"

using namespace game;
using game::plan::BoardMask;
using game::plan::DropProbe;

namespace {

// A board of `side` x `side` cells and areas of `area`: 'A'..'C' a block of that class, 'b' a bomb,
// '.' an empty cell; missing rows and the ends of short ones are empty.
BoardState Board(const std::vector<std::string>& rows, int side = 9, int area = 3) {
    BoardState board = BoardState::Empty(side, side, area);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < side; ++c) {
            const char ch = c < static_cast<int>(rows[r].size()) ? rows[r][c] : '.';
            BoardCell& cell = board.cells[board.Index(r, c)];
            if (ch >= 'A' && ch <= 'C') cell = {1, static_cast<BlockType>(ch - 'A'), true, false, 0};
            if (ch == 'b') cell = {-1, BlockType::NONE, true, true, 5};
        }
    return board;
}

DropShape Shape(const std::vector<placement::Cell>& blocks, BlockType type = BlockType::A) {
    return {7, blocks, std::vector<BlockType>(blocks.size(), type)};
}

// Every anchor of `shape` on `board`, probed and resolved by the rules.
::testing::AssertionResult AgreesWithRules(DropProbe& probe, const BoardState& board, const DropShape& shape) {
    probe.Reset(board);
    probe.SetShape(shape);
    for (int row = 0; row < board.rows; ++row) {
        const std::uint32_t fits = probe.FitsInRow(row);
        for (int column = 0; column < board.columns; ++column) {
            const placement::Cell anchor{row, column};
            const bool fit = placement::FitsAt(board, shape.blocks, anchor);
            if ((fits >> column & 1u) != static_cast<std::uint32_t>(fit))
                return ::testing::AssertionFailure() << "fit at (" << row << ", " << column << ")";
            if (!fit) continue;
            const DropOutcome outcome = ResolveDrop(board, shape, anchor);
            BoardState after = board;
            ApplyDrop(after, shape, outcome);
            const DropProbe::Drop& drop = probe.Resolve(anchor);
            const std::vector<int> breaking(drop.breaking.begin(), drop.breaking.end());
            if (drop.points != outcome.score.points || breaking != outcome.breaking ||
                !(drop.after == BoardMask::Of(after)) || probe.HolesAfter() != BoardMask::Of(after).Holes())
                return ::testing::AssertionFailure() << "drop at (" << row << ", " << column << "): " << drop.points
                                                     << " points, the rules say " << outcome.score.points;
        }
    }
    return ::testing::AssertionSuccess();
}

const std::vector<placement::Cell> kSingle = {{0, 0}};
const std::vector<placement::Cell> kLine3 = {{0, 0}, {0, 1}, {0, 2}};
const std::vector<placement::Cell> kColumn3 = {{0, 0}, {1, 0}, {2, 0}};
// First block at the bottom right: every other block lies above or to the left of the anchor.
const std::vector<placement::Cell> kHook = {{2, 2}, {2, 1}, {2, 0}, {1, 2}, {0, 2}};
const std::vector<placement::Cell> kSquare3 = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};
const std::vector<placement::Cell> kLine10 = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}, {0, 9}};

TEST(DropProbe, AgreesWithTheRulesOnDrawnBoards) {
    struct Case {
        const char* name;
        BoardState board;
    } cases[] = {
        {"empty", Board({})},
        // Rows and a column a few blocks short, of two classes and of one (the colour rule takes every A).
        {"rows and a column short",
         {Board({"AB.BABA.A", "AAAAAA...", "A........", "B........", "A..A.....", "B........", "A........", "B........",
                 "........."})}},
        // An area short of one block, single-coloured, and one whose bomb keeps it from completing.
        {"areas", Board({"AA.bAA...", "AAAAAA...", "AAAAAA..."})},
        // Blocks everywhere but a few gaps: almost every drop completes something.
        {"nearly full", Board({"ABCABCAB.", "BCABCA.CA", "CABCABCAB", "ABC.BCABC", "BCABCABCA", "CABCABCAB",
                               "ABCABC.BC", "BCABCABCA", "C.BCABCAB"})},
        // Areas of 3 leave a strip of one cell on a board of 10: the rules alone decide those drops.
        {"areas that do not tile", Board({"AAAAAAAAA.", "A", "A", "A", "A", "A", "A", "A", "A", "."}, 10, 3)},
        {"no areas", Board({"AAAAAAAA.", "A", "A"}, 9, 0)},
    };
    const DropShape shapes[] = {Shape(kSingle), Shape(kLine3), Shape(kColumn3, BlockType::B), Shape(kHook),
                                Shape(kSquare3, BlockType::C), Shape(kLine10)};
    DropProbe probe;
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const DropShape& shape : shapes) EXPECT_TRUE(AgreesWithRules(probe, c.board, shape));
    }
}

TEST(DropProbe, AgreesWithTheRulesOnTheBoardsOfSeededGames) {
    const bot::Rules rules = bot::Rules::Classic();
    DropProbe probe;
    int boards = 0;
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        bot::Strategy greedy(bot::StrategyKind::Greedy, seed);
        bot::PlayGame(rules, seed, 1, greedy, [&](const bot::Choice&, const bot::Game& game) {
            ++boards;
            for (const auto& shape : game.tray()) {
                if (!shape) continue;
                ASSERT_TRUE(AgreesWithRules(probe, game.board(), *shape)) << "seed " << seed << ", move " << game.moves();
            }
        });
    }
    EXPECT_GT(boards, 30);
}

}  // namespace
