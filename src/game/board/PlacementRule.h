// PlacementRule.h: the placement rule and the fit test over plain data. A shape is placed by its first
// block: with that block over the anchor cell, every other block lands at the same offset from the
// anchor as it has from the first block inside the shape.
#pragma once

#include <vector>

namespace game::placement {

// A position on the board or inside a shape: row counted downwards, column to the right.
struct Cell {
    int row = 0;
    int column = 0;
    bool operator==(const Cell&) const = default;
};

// Which cells of the board are filled, row-major: cell (r, c) is filled[r * columns + c].
struct Grid {
    int rows = 0;
    int columns = 0;
    std::vector<bool> filled;

    bool Contains(Cell cell) const;
    bool IsFilled(Cell cell) const;  // false off the board
};

// The board cells the shape covers with its first block (blocks[0]) over `anchor`, in block order.
// Cells may lie off the board; the first one is always `anchor`.
std::vector<Cell> CoveredCells(const std::vector<Cell>& blocks, Cell anchor);

// Every covered cell exists and is empty. A shape without blocks fits nowhere.
bool FitsAt(const Grid& grid, const std::vector<Cell>& blocks, Cell anchor);

// Some empty cell of the board where the shape fits with its first block on it.
bool FitsAnywhere(const Grid& grid, const std::vector<Cell>& blocks);

}  // namespace game::placement
