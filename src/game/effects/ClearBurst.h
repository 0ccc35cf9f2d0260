// ClearBurst.h: how a clear looks beyond the rules' own bursts: the completed rows, columns and areas
// flash, each breaking block swells and fades as it breaks, and the blocks a single-coloured clear takes
// with it visibly leave, drawn into the cleared lines. Played from the clear's outcome as the rules
// resolved it, each piece as the clearing sequence breaks its cell; nothing here decides a rule.
#pragma once

#include <optional>
#include <vector>

#include "engine/Math.h"
#include "game/core/DropRules.h"
#include "game/effects/CellOverlay.h"

namespace game {

class Block;

class ClearBurst {
public:
    CellOverlay flash;   // a white flash over each cell of the completed lines and areas
    CellOverlay pieces;  // a copy of each breaking block, swelling or leaving as it goes

    // A clear begins over `grid`, before its first cell breaks: its lines flash, and the blocks the
    // colour rule takes are to leave for them.
    void Play(const std::vector<Block*>& grid, const DropOutcome& clear);
    // One cell of a clear breaks now (board index `index`); called before it empties.
    void Break(const Block& cell, int index);
    // Effects still running (a flash or a piece on screen).
    bool playing() const { return !flash.shown().empty() || !pieces.shown().empty(); }

private:
    // By board index: where a block the colour rule takes goes when it breaks; none for the others.
    std::vector<std::optional<engine::Vec2>> leaveFor_;
};

}  // namespace game
