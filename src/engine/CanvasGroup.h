// CanvasGroup.h: an opacity that multiplies everything drawn by the node and its descendants.
#pragma once

#include "engine/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;

    CanvasGroup() = default;
    explicit CanvasGroup(float a) : alpha(a) {}
};

}  // namespace engine
