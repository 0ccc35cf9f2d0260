// HitArea.cpp: the point test, scaled with the node.
#include "engine/HitArea.h"

#include "engine/Node.h"

namespace engine {

bool HitArea::contains(Vec2 worldPoint) const {
    return Rect{node().worldPosition(), size * node().worldScale()}.contains(worldPoint);
}

}  // namespace engine
