// DragShadow.h: the soft shadow of a lifted shape, one dark picture per block in a layer under the
// tray. On pick-up it eases out from under the blocks, as if the shape rose towards the finger; it
// follows the shape until the shape is let go. The shape itself is never moved or scaled here, so it
// lands exactly where its picture is.
#pragma once

#include <vector>

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Picture.h"
#include "engine/Ref.h"

namespace game {

class ShapeInfo;

class DragShadow {
public:
    void Bind(engine::Node* layer, const engine::Picture* picture);

    void Lift(ShapeInfo& shape);
    // Puts the shadow under the shape's blocks where they are now.
    void Follow();
    void Drop();
    bool lifted() const { return static_cast<bool>(shape_); }

private:
    engine::Node* layer_ = nullptr;
    const engine::Picture* picture_ = nullptr;
    engine::Ref<ShapeInfo> shape_;
    float lift_ = 0.0f;  // 0: flat under the blocks, 1: fully lifted
    std::vector<engine::Image*> blocks_;  // one per block of the largest shape held so far
};

}  // namespace game
