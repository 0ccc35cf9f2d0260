// BombRules.h: the bomb rules of the BLAST and CHALLENGE modes as plain functions over the board value:
// after which placed shape a new bomb comes, which rows may take one, and the random row and cell it
// lands on. GamePlay asks these and shows what they return on its cells.
#pragma once

#include <optional>
#include <random>

#include "game/GameTypes.h"
#include "game/core/BoardState.h"

namespace game::bombs {

// Bombs belong to the BLAST and CHALLENGE games only.
inline bool HasBombs(GameMode mode) { return mode == GameMode::BLAST || mode == GameMode::CHALLENGE; }

// A new bomb's counter: the shapes left to clear it.
inline constexpr int kNewBombCounter = 9;

// Whether the bomb turn after the `moveCount`-th placed shape brings a new bomb: every 5th shape up to
// 10, then 14, 18, ... 30, then every 3rd up to 48, then every 2nd.
bool IsBombDue(int moveCount);

// A row that may take a bomb: it holds at least one filled cell (a bomb counts) and more than one
// empty cell.
bool CheckRowForBombPlace(const BoardState& board, int rowIndex);

// The row a new bomb goes to: one of the rows that may take one, uniformly at random; when none may,
// any row of the board, uniformly at random. One draw from `random`; -1 on a board without rows.
int ChooseBombRow(const BoardState& board, std::mt19937& random);

// The cell (board index) of row `rowIndex` a new bomb goes to: one of its empty cells, uniformly at
// random (one draw). None for a row without an empty cell, and then nothing is drawn.
std::optional<int> ChooseBombCell(const BoardState& board, int rowIndex, std::mt19937& random);

}  // namespace game::bombs
