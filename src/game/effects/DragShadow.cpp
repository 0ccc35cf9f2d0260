// DragShadow.cpp: the lifted shape's shadow, its easing out on pick-up and its following the shape.
#include "game/effects/DragShadow.h"

#include <string>

#include "engine/Tween.h"
#include "game/board/ShapeInfo.h"

namespace game {

namespace {

// Lift readies one dark image per block and starts a tween that raises lift_ from 0 to 1; Follow
// places and darkens the images by that value. The tween calls Follow only while it runs, so the
// owner must go on calling it as the shape moves. Drop releases the shape and stops the tween.
constexpr engine::Vec2 kLiftedOffset{10.0f, -16.0f};  // down and to the right, as under a light from the top left
constexpr float kShadowOpacity = 0.5f;
constexpr float kShadowGrow = 1.15f;
constexpr float kLiftTime = 0.15f;

}  // namespace

void DragShadow::Bind(engine::Node* layer, const engine::Picture* picture) {
    layer_ = layer;
    picture_ = picture;
}

void DragShadow::Lift(ShapeInfo& shape) {
    if (!layer_) return;
    shape_ = &shape;
    while (blocks_.size() < shape.ShapeBlocks.size()) {
        engine::Node& made = layer_->addChild("Block-" + std::to_string(blocks_.size()));
        blocks_.push_back(&made.add<engine::Image>(picture_));
    }
    // The images are kept between shapes: after one of five blocks, a shape of three hides indices
    // 3 and 4.
    for (std::size_t i = 0; i < blocks_.size(); ++i) blocks_[i]->node().setActive(i < shape.ShapeBlocks.size());
    layer_->setActive(true);
    engine::tween::kill(*layer_);
    lift_ = 0.0f;
    // Places the images at once, or they would stand where the last shape left them until the
    // tween's first step.
    Follow();
    engine::tween::value(*layer_, 0.0f, 1.0f, kLiftTime, [this](float lift) {
        lift_ = lift;
        Follow();
    }).ease(engine::Ease::OutCubic);
}

void DragShadow::Follow() {
    const ShapeInfo* shape = shape_.get();
    if (!shape) return;
    for (std::size_t i = 0; i < shape->ShapeBlocks.size() && i < blocks_.size(); ++i) {
        const engine::Node* block = shape->ShapeBlocks[i].block;
        if (!block) continue;
        engine::Node& shadow = blocks_[i]->node();
        shadow.setSize(block->size() * block->worldScale().x * kShadowGrow);
        // Halfway, at 0.5, the shadow is offset by (5, -8) and has an opacity of 0.25.
        shadow.setWorldPosition(block->worldPosition() + kLiftedOffset * lift_);
        blocks_[i]->color = engine::Color{0, 0, 0, kShadowOpacity * lift_};
    }
}

void DragShadow::Drop() {
    // Released before the layer check, so lifted() turns false in either case.
    shape_.reset();
    if (!layer_) return;
    engine::tween::kill(*layer_);
    layer_->setActive(false);
}

}  // namespace game
