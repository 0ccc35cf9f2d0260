// BoardState.h: the board as one plain value: every cell's block, class and bomb in row-major order,
// with the board's size and area size. The rules read and write this value; the scene builds it from
// its cells for each question it asks them.
#pragma once

#include <vector>

#include "game/GameTypes.h"

namespace game {

struct BoardCell {
    int blockID = -1;
    BlockType blockType = BlockType::NONE;
    bool isFilled = false;
    bool isBomb = false;
    int bombCounter = 0;

    bool operator==(const BoardCell&) const = default;
};

struct BoardState {
    int rows = 0;
    int columns = 0;
    int areaSize = 3;
    std::vector<BoardCell> cells;  // cell (r, c) is cells[r * columns + c]

    // A board of empty cells.
    static BoardState Empty(int rows, int columns, int areaSize);

    int Index(int row, int column) const { return row * columns + column; }
    int RowOf(int index) const { return index / columns; }
    int ColumnOf(int index) const { return index % columns; }
    bool Contains(int row, int column) const { return row >= 0 && row < rows && column >= 0 && column < columns; }
    bool IsFilled(int row, int column) const { return Contains(row, column) && cells[Index(row, column)].isFilled; }

    // The area number of a cell: areas are counted row-major, AreasPerRow() to a band of areaSize rows.
    int AreaOf(int index) const;
    int AreasPerRow() const { return areaSize > 0 ? columns / areaSize : 0; }
    // Number of whole areas on the board.
    int AreaCount() const;
    // Calls f(index) for each cell of area `area`, row-major, without allocating.
    template <class F>
    void ForEachAreaCell(int area, F f) const {
        const int perRow = AreasPerRow();
        if (perRow <= 0) return;
        const int top = (area / perRow) * areaSize, left = (area % perRow) * areaSize;
        for (int r = top; r < top + areaSize && r < rows; ++r)
            for (int c = left; c < left + areaSize && c < columns; ++c) f(Index(r, c));
    }

    bool operator==(const BoardState&) const = default;
};

}  // namespace game
