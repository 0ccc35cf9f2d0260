// PlacementRule.cpp: covered cells and the fit test of a shape anchored by its first block.
#include "game/core/PlacementRule.h"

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
        return board.Contains(c.row, c.column) && !board.cells[board.Index(c.row, c.column)].isFilled;
    });
}

bool FitsAnywhere(const BoardState& board, const std::vector<Cell>& blocks) {
    if (blocks.empty()) return false;
    // Only anchors that keep every block on the board are tried; there the cells' fill alone decides,
    // read at each block's fixed distance from the anchor, the first block's cell first. The move check
    // runs this for each tray shape after every refill and undo; one list of distances per thread keeps
    // it from allocating.
    const Cell first = blocks.front();
    int top = 0, bottom = 0, left = 0, right = 0;  // how far the blocks reach from the first one
    thread_local std::vector<int> offsets;
    offsets.clear();
    for (const Cell& b : blocks) {
        top = std::min(top, b.row - first.row);
        bottom = std::max(bottom, b.row - first.row);
        left = std::min(left, b.column - first.column);
        right = std::max(right, b.column - first.column);
        offsets.push_back((b.row - first.row) * board.columns + (b.column - first.column));
    }
    const BoardCell* cells = board.cells.data();
    for (int r = -top; r < board.rows - bottom; ++r)
        for (int c = -left; c < board.columns - right; ++c) {
            const BoardCell* at = cells + board.Index(r, c);
            if (std::none_of(offsets.begin(), offsets.end(), [at](int d) { return at[d].isFilled; })) return true;
        }
    return false;
}

}  // namespace game::placement
