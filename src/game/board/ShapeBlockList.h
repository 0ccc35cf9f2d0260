// ShapeBlockList.h: a shape catalogue: entries of a shape ID, the template the shape is made from, and
// its weight in the tray's pool.
#pragma once

#include <vector>

#include "engine/Node.h"

namespace game {

struct ShapeBlockSpawn {
    int BlockID = 0;
    engine::Prefab shapeBlock;
    int spawnProbability = 1;
};

struct ShapeBlockList {
    std::vector<ShapeBlockSpawn> ShapeBlocks;
};

}  // namespace game
