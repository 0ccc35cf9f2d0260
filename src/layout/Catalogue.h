// Catalogue.h: the shape catalogues of the tray: the normal one with its weights, and the tutorial's
// single block. Each entry's template builds a shape root (ShapeInfo and a touch area covering it) with
// one child per block in the order of the entry's cells (named "Block-row-column" for reading a path;
// the cells, not the names, say where a block is), laid out on the board's cell step so that a shape at
// the board's block size sits exactly on the cells.
#pragma once

#include <vector>

#include "game/board/ShapeBlockList.h"
#include "game/core/PlacementRule.h"

namespace layout {

// Catalogues are immutable once built, so one of each serves every world of the process.
const game::ShapeBlockList& NormalCatalogue();
const game::ShapeBlockList& TutorialCatalogue();

// A catalogue entry as plain data, for playing the rules without making shape objects: its ID, its
// weight in the pool and its block cells in template order (blocks[0] is the shape's first block).
struct ShapeData {
    int id;
    int weight;
    std::vector<game::placement::Cell> blocks;
};

// The normal catalogue's entries in catalogue order; NormalCatalogue() builds its templates from them.
const std::vector<ShapeData>& NormalShapeData();

}  // namespace layout
