// Completion.h: the completion rules over the board value: which rows, columns and areas a placement
// completes, whether a completed line or area is single-coloured, and the blocks of one class.
#pragma once

#include <span>
#include <vector>

#include "game/GameTypes.h"
#include "game/core/BoardState.h"

namespace game::completion {

using Lines = std::vector<std::vector<int>>;

// Completed lines and areas as lists of cell indices: rows column 0 first, columns row 0 first,
// areas in row-major order.
struct Completed {
    Lines rows;
    Lines columns;
    Lines areas;
    bool any() const { return !rows.empty() || !columns.empty() || !areas.empty(); }
};

std::vector<int> RowCells(const BoardState& board, int row);
std::vector<int> ColumnCells(const BoardState& board, int column);

// Every cell filled; a bomb is filled, so it does not stop a line.
bool IsRowComplete(const BoardState& board, int row);
bool IsColumnComplete(const BoardState& board, int column);
// Every cell has a class; a bomb has none, so an area holding one never completes.
bool IsAreaComplete(const BoardState& board, int area);
// The first cell's class is not NONE and every cell shares it.
bool IsSingleColoured(const BoardState& board, const std::vector<int>& cells);

// Filled cells of that class, row-major.
std::vector<int> CellsOfType(const BoardState& board, BlockType type);

// The completed rows and columns through the placed cells, in the order the placed cells first reach
// them, and the completed areas holding a placed cell, in increasing area number. The placed cells
// are already on `board`. The overload writing into the three lists reuses their buffers.
Completed FindCompleted(const BoardState& board, std::span<const int> placed);
void FindCompleted(const BoardState& board, std::span<const int> placed, Lines& rows, Lines& columns, Lines& areas);

}  // namespace game::completion
