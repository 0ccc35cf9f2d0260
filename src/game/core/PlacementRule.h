// PlacementRule.h: the placement rule and the fit test over the board value. A shape is placed by its
// first block: with that block over the anchor cell, every other block lands at the same offset from
// the anchor as it has from the first block inside the shape.
#pragma once

#include <vector>

#include "game/core/BoardState.h"

namespace game::placement {

// A position on the board or inside a shape: row counted downwards, column to the right.
struct Cell {
    int row = 0;
    int column = 0;
    bool operator==(const Cell&) const = default;
};

// Where block `b` lands with the shape's first block `first` over `anchor`.
inline Cell Covered(Cell b, Cell first, Cell anchor) {
    return {anchor.row + b.row - first.row, anchor.column + b.column - first.column};
}

// The board cells the shape covers with its first block (blocks[0]) over `anchor`, in block order.
// Cells may lie off the board; the first one is always `anchor`.
std::vector<Cell> CoveredCells(const std::vector<Cell>& blocks, Cell anchor);

// Every covered cell exists and is empty. A shape without blocks fits nowhere. Allocation-free.
bool FitsAt(const BoardState& board, const std::vector<Cell>& blocks, Cell anchor);

// Some empty cell of the board where the shape fits with its first block on it. Allocates nothing once
// the thread has seen a shape as large.
bool FitsAnywhere(const BoardState& board, const std::vector<Cell>& blocks);

}  // namespace game::placement
