// ClearBurst.h: how a clear looks beyond the rules' own bursts: the completed rows, columns and areas
// flash, each breaking block swells and fades as it breaks, and the blocks a single-coloured clear takes
// with it visibly leave, drawn into the cleared lines. Played from the clear's outcome as the rules
// resolved it, on the breaking order and step of the clearing sequence; nothing here decides a rule.
#pragma once

#include <vector>

#include "game/play/DropRules.h"
#include "game/play/effects/CellOverlay.h"

namespace game {

class Block;

class ClearBurst {
public:
    CellOverlay flash;   // a white flash over each cell of the completed lines and areas
    CellOverlay pieces;  // a copy of each breaking block, swelling or leaving as it goes

    // Plays the clear over `grid` as it stands before its first cell breaks; `step` is the clearing
    // sequence's time between two cells.
    void Play(const std::vector<Block*>& grid, const DropOutcome& clear, float step);
    // Effects still running (a flash or a piece on screen).
    bool playing() const { return !flash.shown().empty() || !pieces.shown().empty(); }
};

}  // namespace game
