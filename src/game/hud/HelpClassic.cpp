// HelpClassic.cpp: placing the hand, fading the overlay in and the hand's endless back-and-forth.
#include "game/hud/HelpClassic.h"

#include "engine/Tween.h"
#include "engine/World.h"
#include "game/play/GamePlay.h"
#include "game/settings/ButtonPress.h"
#include "game/tray/BlockShapeSpawner.h"

namespace game {

namespace {

constexpr const char* kStartHelp = "StartHelp";
constexpr float kStartDelay = 1.0f;
// The hand rests a little right of and below the shape's centre, where a finger would hold it.
constexpr engine::Vec2 kHandOffset{0.2f * engine::kUnitsPerWorld, -0.4f * engine::kUnitsPerWorld};
constexpr float kFadeInTime = 0.5f;
constexpr float kPause = 1.0f;
constexpr float kToBoardTime = 1.0f;
constexpr float kBackTime = 0.5f;

// The local position that puts the node at a point of the canvas (its parents are not scaled).
engine::Vec2 LocalFor(const engine::Node& node, engine::Vec2 onCanvas) {
    return node.parent() ? onCanvas - node.parent()->worldPosition() : onCanvas;
}

}  // namespace

void HelpClassic::onEnable() {
    if (group) group->alpha = 0.0f;
    if (handImage) handImage->node().setActive(false);
    invoke(kStartHelp, kStartDelay, [this] { StartHelp(); });
}

void HelpClassic::onDisable() {
    cancelInvoke(kStartHelp);
    engine::tween::kill(node());
    if (!handImage) return;
    // The hand is drawn above the tray, outside this overlay, so closing the overlay does not hide it.
    engine::tween::kill(handImage->node());
    handImage->node().setActive(false);
}

void HelpClassic::StartHelp() {
    const BlockShapeSpawner* spawner = BlockShapeSpawner::Find(world());
    const GamePlay* play = GamePlay::Find(world());
    if (!handImage || !spawner || spawner->ShapeContainers.empty() || !play) return;
    const engine::Vec2 q = spawner->ShapeContainers.front()->worldPosition();
    firstPosition = q + kHandOffset;
    engine::Node& hand = handImage->node();
    hand.setLocalPosition(LocalFor(hand, firstPosition));
    hand.setActive(true);
    if (const engine::Node* content = play->node().findDeep("Game-Content")) secondPosition = content->worldPosition();
    // The tray is laid out above this overlay, so the shape to drag stays bright.
    if (!group) {
        AnimateInLoop();
        return;
    }
    engine::tween::fade(*group, 1.0f, kFadeInTime).onComplete([this] { AnimateInLoop(); });
}

void HelpClassic::AnimateInLoop() {
    if (!handImage) return;
    engine::Node& hand = handImage->node();
    hand.setLocalPosition(LocalFor(hand, firstPosition));
    const engine::Vec2 back = LocalFor(hand, firstPosition);
    engine::Node* handNode = &hand;
    engine::tween::move(hand, LocalFor(hand, secondPosition), kToBoardTime).delay(kPause).onComplete([this, handNode, back] {
        engine::tween::move(*handNode, back, kBackTime).delay(kPause).onComplete([this] { AnimateInLoop(); });
    });
}

void HelpClassic::OnCloseButtonPressed() {
    if (AcceptButtonPress(world())) node().setActive(false);
}

}  // namespace game
