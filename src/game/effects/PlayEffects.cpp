// PlayEffects.cpp: the game-play screen's effects and vibrations, each started by one call of the rules
// controller.
#include "game/effects/PlayEffects.h"

#include "engine/CanvasGroup.h"
#include "engine/Tween.h"
#include "game/board/Block.h"
#include "game/board/ShapeInfo.h"
#include "game/settings/AudioManager.h"

namespace game {

namespace {

// Over a place it fits, the held shape lets the outline of its landing cells and the board read through.
constexpr float kHeldOverBoardOpacity = 0.8f;
constexpr float kBestPulseScale = 1.25f;
constexpr float kBestPulseTime = 0.22f;
constexpr int kBestPulseLegs = 6;  // three pulses, ending at rest

void SetOpacity(ShapeInfo& shape, float alpha) {
    engine::Node& node = shape.node();
    engine::CanvasGroup* group = node.get<engine::CanvasGroup>();
    if (!group) group = &node.add<engine::CanvasGroup>();
    group->alpha = alpha;
}

}  // namespace

engine::Color PlayEffects::ClassColour(BlockType type) const {
    const int t = static_cast<int>(type);
    return t >= 0 && t < static_cast<int>(classColours.size()) ? classColours[t] : engine::Color::white();
}

void PlayEffects::OnPickUp(ShapeInfo& shape) {
    held_ = &shape;
    shadow.Lift(shape);
}

void PlayEffects::ShowDropPreview(const std::vector<Block*>& grid, const ShapeInfo& shape, const DropOutcome& drop) {
    const BlockType type = shape.ShapeBlocks.empty() ? BlockType::NONE : shape.ShapeBlocks.front().blockType;
    hints.Show(grid, drop, ClassColour(type), classColours);
    if (ShapeInfo* held = held_.get()) SetOpacity(*held, kHeldOverBoardOpacity);
}

void PlayEffects::HideDropPreview() {
    hints.Hide();
    if (ShapeInfo* held = held_.get()) SetOpacity(*held, 1.0f);
}

void PlayEffects::OnLetGo() {
    HideDropPreview();
    held_.reset();
    shadow.Drop();
}

void PlayEffects::OnDropped(const TurnEvents& drop) {
    AudioManager::Instance(world()).PlayLightVibes();
    combo.OnDrop(world(), drop.clear.clears());
}

void PlayEffects::OnClear(const std::vector<Block*>& grid, const TurnEvents& events) {
    const DropOutcome& clear = events.clear;
    AudioManager& audio = AudioManager::Instance(world());
    // The rules vibrate for the bigger clears; every clear is felt, at least once.
    if (clear.score.vibrations == 0) audio.PlayVibes();
    if (!clear.extraCells.empty()) audio.PlaySound(colourClearClip);
    burst.Play(grid, clear);
}

void PlayEffects::OnNewBest() {
    ++newBestShown_;
    if (!scoreText) return;
    engine::Node& score = scoreText->node();
    engine::tween::kill(score);
    score.setLocalScale(1.0f);
    engine::tween::scale(score, kBestPulseScale, kBestPulseTime).loops(kBestPulseLegs, engine::LoopType::Yoyo);
}

void PlayEffects::update() {
    if (shadow.lifted()) shadow.Follow();
}

void PlayEffects::onDisable() {
    // A screen closed mid-drag leaves no shadow behind for the next game.
    OnLetGo();
}

}  // namespace game
