// ShapeBlockList.h: a shape catalogue: entries of a shape ID, the template the shape is made from, its
// weight in the tray's pool, and its block cells.
#pragma once

#include <vector>

#include "engine/Node.h"
#include "game/core/PlacementRule.h"

namespace game {

struct ShapeBlockSpawn {
    int BlockID = 0;
    engine::Prefab shapeBlock;
    int spawnProbability = 1;
    // Each block's [row, column] in template order, the order of the template's block children.
    std::vector<placement::Cell> cells;
};

struct ShapeBlockList {
    std::vector<ShapeBlockSpawn> ShapeBlocks;
};

}  // namespace game
