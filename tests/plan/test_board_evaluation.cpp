// What the planner reads off a board: holes, open areas, the outline of the empty space, and the
// anchors left for each catalogue shape, on boards drawn as text.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/plan/BoardEvaluation.h"

using namespace game;
using game::plan::BoardEvaluator;
using game::plan::BoardMask;

namespace {

// A 9 x 9 board of 3 x 3 areas: 'X' a block, '.' an empty cell; missing rows are empty.
BoardMask Mask(const std::vector<std::string>& rows) {
    BoardState board = BoardState::Empty(9, 9, 3);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < 9; ++c)
            if (rows[r][c] == 'X') board.cells[board.Index(r, c)] = {1, BlockType::A, true, false, 0};
    return BoardMask::Of(board);
}

const std::vector<std::string> kFull(9, "XXXXXXXXX");

TEST(BoardEvaluation, FeaturesOfDrawnBoards) {
    std::vector<std::string> oneGap = kFull;
    oneGap[4][4] = '.';
    std::vector<std::string> cornerGap = kFull;
    cornerGap[0][0] = '.';
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int holes, openAreas, edges, filled;
    } cases[] = {
        // The board's edge counts as filled: the empty board's outline is the edge itself.
        {"empty", {}, 0, 9, 36, 0},
        {"full", kFull, 0, 0, 0, 81},
        {"a gap in the middle", oneGap, 1, 0, 4, 80},
        {"a gap in the corner", cornerGap, 1, 0, 4, 80},
        {"one block in the corner", {"X........"}, 0, 8, 36, 1},
        // Single cells between blocks are holes; a pair of empty cells is not.
        {"gaps along the top", {"X.X.XX..X", "XXXXXXXXX"}, 2, 6, 46, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BoardMask mask = Mask(c.rows);
        EXPECT_EQ(mask.Holes(), c.holes);
        EXPECT_EQ(mask.OpenAreas(), c.openAreas);
        EXPECT_EQ(mask.Edges(), c.edges);
        EXPECT_EQ(mask.FilledCount(), c.filled);
    }
}

TEST(BoardEvaluation, MobilityCountsEachShapesAnchorsByWeight) {
    const std::vector<placement::Cell> single = {{0, 0}}, line5 = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}};
    const std::vector<placement::Cell> square3 = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};
    // An L whose first block is not its top-left corner, and a shape with a gap in a row.
    const std::vector<placement::Cell> corner = {{1, 0}, {1, 1}, {0, 1}};
    const std::vector<placement::Cell> gapped = {{0, 0}, {0, 2}};
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<placement::Cell> shape;
        int anchors;
    } cases[] = {
        {"a block on the empty board", {}, single, 81},
        {"a line of five on the empty board", {}, line5, 9 * 5},
        {"the square on the empty board", {}, square3, 7 * 7},
        {"an L on the empty board", {}, corner, 8 * 8},
        {"a gapped pair on the empty board", {}, gapped, 9 * 7},
        // Four free cells in a row do not take five: only the six empty rows do.
        {"a line of five where only four cells are free", {"XXXXX....", "XXXXX....", "XXXXX...."}, line5, 6 * 5},
        {"the square beside a wall of blocks", std::vector<std::string>(9, "XXXXXX..."), square3, 7},
        {"the square with nowhere to go", std::vector<std::string>(9, "XXXXXXX.."), square3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Alone in its catalogue the shape carries the whole weight.
        const BoardEvaluator evaluator({{1, 3, c.shape}});
        const game::plan::BoardFeatures f = evaluator.Measure(Mask(c.rows));
        EXPECT_DOUBLE_EQ(f.mobility, std::sqrt(c.anchors));
        EXPECT_DOUBLE_EQ(f.blockedWeight, c.anchors == 0 ? 1.0 : 0.0);
    }
    // Two shapes: each counts by its share of the weight; a shape of no weight is never dealt.
    const BoardEvaluator evaluator({{1, 3, single}, {11, 1, square3}, {8, 0, line5}});
    const game::plan::BoardFeatures f = evaluator.Measure(Mask(std::vector<std::string>(9, "XXXXXXX..")));
    EXPECT_DOUBLE_EQ(f.mobility, 0.75 * std::sqrt(18.0));
    EXPECT_DOUBLE_EQ(f.blockedWeight, 0.25);
}

}  // namespace
