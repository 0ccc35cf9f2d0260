// Completion.h: the pure completion rules over plain cell data: which rows, columns and areas a
// placement completes, whether a completed line or area is single-coloured, and the set of cells
// the drag preview marks as about to break (the colour rule included).
#pragma once

#include <vector>

#include "game/GameTypes.h"

namespace game::completion {

// What the completion rules read of one cell. A previewed cell is not filled but counts as filled
// for lines, and carries the class of the shape block above it.
struct CellState {
    bool filled = false;
    bool previewed = false;
    BlockType type = BlockType::NONE;
    int area = 0;
};

// The board in row-major order: cell (r, c) is cells[r * columns + c].
struct BoardCells {
    int rows = 0;
    int columns = 0;
    std::vector<CellState> cells;
};

// Completed lines and areas as lists of cell indices: rows column 0 first, columns row 0 first,
// areas in row-major order.
struct Completed {
    std::vector<std::vector<int>> rows;
    std::vector<std::vector<int>> columns;
    std::vector<std::vector<int>> areas;
    bool any() const { return !rows.empty() || !columns.empty() || !areas.empty(); }
};

std::vector<int> RowCells(const BoardCells& board, int row);
std::vector<int> ColumnCells(const BoardCells& board, int column);

// Every cell filled or previewed; a bomb is filled, so it does not stop a line.
bool IsLineComplete(const BoardCells& board, const std::vector<int>& line);
// Every cell has a class; a bomb has none, so an area holding one never completes.
bool IsAreaComplete(const BoardCells& board, const std::vector<int>& area);
// The first cell's class is not NONE and every cell shares it.
bool IsSingleColoured(const std::vector<BlockType>& classes);
bool IsSingleColoured(const BoardCells& board, const std::vector<int>& cells);

// Filled cells of that class, row-major.
std::vector<int> CellsOfType(const BoardCells& board, BlockType type);

// The completed rows and columns through the touched cells, in the order the touched cells first
// reach them, and the completed areas holding a touched cell, in increasing area order.
Completed FindCompleted(const BoardCells& board, const std::vector<int>& touched);

// The cells a drop of the previewed cells would break, each once: the completed rows and columns,
// every cell of each class a single-coloured line or area matched, then the completed areas.
std::vector<int> BreakMarkSet(const BoardCells& board, const std::vector<int>& previewed);

}  // namespace game::completion
