// PlacementRule.cpp: covered cells and the fit test of a shape anchored by its first block.
#include "game/board/PlacementRule.h"

#include <algorithm>

namespace game::placement {

std::vector<Cell> CoveredCells(const std::vector<Cell>& blocks, Cell anchor) {
    std::vector<Cell> covered;
    if (blocks.empty()) return covered;
    const Cell first = blocks.front();
    covered.reserve(blocks.size());
    for (const Cell& b : blocks) covered.push_back(Covered(b, first, anchor));
    return covered;
}

bool FitsAt(const BoardState& board, const std::vector<Cell>& blocks, Cell anchor) {
    if (blocks.empty()) return false;
    // The move check and the bot run this for every empty cell and shape: no allocation.
    const Cell first = blocks.front();
    return std::all_of(blocks.begin(), blocks.end(), [&](Cell b) {
        const Cell c = Covered(b, first, anchor);
        return board.Contains(c.row, c.column) && !board.IsFilled(c.row, c.column);
    });
}

bool FitsAnywhere(const BoardState& board, const std::vector<Cell>& blocks) {
    // Only an empty cell can take the first block, so only empty cells are tried, row-major.
    for (int r = 0; r < board.rows; ++r)
        for (int c = 0; c < board.columns; ++c)
            if (!board.IsFilled(r, c) && FitsAt(board, blocks, {r, c})) return true;
    return false;
}

}  // namespace game::placement
