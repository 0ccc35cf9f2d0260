// BombRules.cpp: the bomb schedule and the choice of the row and cell of a new bomb.
#include "game/core/BombRules.h"

#include <vector>

#include "game/core/RandomStreams.h"

namespace game::bombs {

namespace {

// Decides when a bomb comes and where it lands. The row is drawn first and then an empty cell
// within it, both from the caller's generator, so changing the order or number of draws changes
// every later result.
std::vector<int> EmptyCellsOfRow(const BoardState& board, int rowIndex) {
    std::vector<int> empty;
    if (rowIndex < 0 || rowIndex >= board.rows) return empty;
    for (int c = 0; c < board.columns; ++c)
        if (!board.IsFilled(rowIndex, c)) empty.push_back(board.Index(rowIndex, c));
    return empty;
}

}  // namespace

bool IsBombDue(int m) {
    if (m <= 0) return false;
    if (m <= 10) return m % 5 == 0;
    // Remainder 2 carries the spacing on from 10, so 14 comes next and 30 ends the band.
    if (m <= 30) return m % 4 == 2;
    if (m <= 48) return (m - 30) % 3 == 0;
    return m % 2 == 0;
}

bool CheckRowForBombPlace(const BoardState& board, int rowIndex) {
    if (rowIndex < 0 || rowIndex >= board.rows) return false;
    int filled = 0;
    for (int c = 0; c < board.columns; ++c) filled += board.IsFilled(rowIndex, c) ? 1 : 0;
    // On 9 columns, 1 to 7 filled cells pass; 8 leave a single empty cell and fail.
    return filled >= 1 && board.columns - filled > 1;
}

int ChooseBombRow(const BoardState& board, std::mt19937& random) {
    if (board.rows <= 0) return -1;
    std::vector<int> rows;
    for (int r = 0; r < board.rows; ++r)
        if (CheckRowForBombPlace(board, r)) rows.push_back(r);
    // This fallback may pick a full row, for which ChooseBombCell returns nothing.
    if (rows.empty()) return RandomStreams::Range(random, 0, board.rows);
    return rows[RandomStreams::Range(random, 0, static_cast<int>(rows.size()))];
}

std::optional<int> ChooseBombCell(const BoardState& board, int rowIndex, std::mt19937& random) {
    const std::vector<int> empty = EmptyCellsOfRow(board, rowIndex);
    if (empty.empty()) return std::nullopt;
    return empty[RandomStreams::Range(random, 0, static_cast<int>(empty.size()))];
}

}  // namespace game::bombs
