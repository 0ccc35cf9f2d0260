// HitArea.h: a rectangular 2D hit area centred on the node, found by World::overlapPoint.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class HitArea : public Component {
public:
    Vec2 size{100, 100};  // unscaled; the node's world scale applies
    bool enabled = true;

    HitArea() = default;
    explicit HitArea(Vec2 s) : size(s) {}
    bool contains(Vec2 worldPoint) const;
};

}  // namespace engine
