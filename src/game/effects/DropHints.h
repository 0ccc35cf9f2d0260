// DropHints.h: what the board shows while a held shape fits where it is: the rows, columns and areas
// the drop would complete lit in the shape's colour, a frame on every block the colour rule would take
// with them, and the outline of the cells the shape would fill, drawn over the shape itself so that its
// landing place reads through it. All of it comes from the drop's outcome as the rules resolve it.
#pragma once

#include <vector>

#include "engine/Math.h"
#include "game/core/DropRules.h"
#include "game/effects/CellOverlay.h"

namespace game {

class Block;

class DropHints {
public:
    CellOverlay lines;    // over the board: every cell of a line or area the drop completes
    CellOverlay taken;    // over the board: the colour rule's blocks beyond those lines
    CellOverlay landing;  // over the tray: the cells the shape would fill

    // `colours`: the colour of each class, by class index.
    void Show(const std::vector<Block*>& grid, const DropOutcome& drop, engine::Color shapeColour,
              const std::vector<engine::Color>& colours);
    void Hide();
};

}  // namespace game
