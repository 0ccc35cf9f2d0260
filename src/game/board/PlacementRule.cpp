// PlacementRule.cpp: covered cells and the fit test of a shape anchored by its first block.
#include "game/board/PlacementRule.h"

#include <algorithm>

namespace game::placement {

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
    for (const Cell& b : blocks)
        covered.push_back({anchor.row + b.row - first.row, anchor.column + b.column - first.column});
    return covered;
}

bool FitsAt(const Grid& grid, const std::vector<Cell>& blocks, Cell anchor) {
    if (blocks.empty()) return false;
    const std::vector<Cell> covered = CoveredCells(blocks, anchor);
    return std::all_of(covered.begin(), covered.end(),
                       [&](Cell c) { return grid.Contains(c) && !grid.IsFilled(c); });
}

bool FitsAnywhere(const Grid& grid, const std::vector<Cell>& blocks) {
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.columns; ++c)
            if (FitsAt(grid, blocks, {r, c})) return true;
    return false;
}

}  // namespace game::placement
