// BoardState.cpp: the board value's areas.
#include "game/core/BoardState.h"

namespace game {

// Builds an empty board and numbers its square areas; a row or column count of zero or less gives
// no cells.
BoardState BoardState::Empty(int rows, int columns, int areaSize) {
    BoardState board;
    board.rows = rows;
    board.columns = columns;
    board.areaSize = areaSize;
    board.cells.assign(static_cast<std::size_t>(rows > 0 && columns > 0 ? rows * columns : 0), BoardCell{});
    return board;
}

int BoardState::AreaOf(int index) const {
    if (areaSize <= 0) return 0;
    return (RowOf(index) / areaSize) * AreasPerRow() + ColumnOf(index) / areaSize;
}

// Rows beyond the last whole band add nothing: 10 rows with areaSize 3 give three bands.
int BoardState::AreaCount() const { return areaSize > 0 ? (rows / areaSize) * AreasPerRow() : 0; }

}  // namespace game
