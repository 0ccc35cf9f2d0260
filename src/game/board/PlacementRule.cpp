// PlacementRule.cpp: covered cells and the fit test of a shape anchored by its first block.
#include "game/board/PlacementRule.h"

#include <algorithm>

namespace game::placement {

namespace {

// Where block b lands with the shape's first block over the anchor.
Cell Covered(Cell b, Cell first, Cell anchor) {
    return {anchor.row + b.row - first.row, anchor.column + b.column - first.column};
}

}  // namespace

bool Grid::Contains(Cell cell) const {
    return cell.row >= 0 && cell.row < rows && cell.column >= 0 && cell.column < columns;
}

bool Grid::IsFilled(Cell cell) const {
    return Contains(cell) && filled[static_cast<size_t>(cell.row) * columns + cell.column];
}

std::vector<Cell> CoveredCells(const std::vector<Cell>& blocks, Cell anchor) {
    std::vector<Cell> covered;
    if (blocks.empty()) return covered;
    const Cell first = blocks.front();
    covered.reserve(blocks.size());
    for (const Cell& b : blocks) covered.push_back(Covered(b, first, anchor));
    return covered;
}

bool FitsAt(const Grid& grid, const std::vector<Cell>& blocks, Cell anchor) {
    if (blocks.empty()) return false;
    // The move check runs this for every empty cell and tray shape after each refill: no allocation.
    const Cell first = blocks.front();
    return std::all_of(blocks.begin(), blocks.end(), [&](Cell b) {
        const Cell c = Covered(b, first, anchor);
        return grid.Contains(c) && !grid.IsFilled(c);
    });
}

bool FitsAnywhere(const Grid& grid, const std::vector<Cell>& blocks) {
    // Only an empty cell can take the first block, so only empty cells are tried, row-major.
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.columns; ++c)
            if (!grid.IsFilled({r, c}) && FitsAt(grid, blocks, {r, c})) return true;
    return false;
}

}  // namespace game::placement
