// BombPulse.cpp: the red pulse of the bombs about to go off.
#include "game/hud/BombPulse.h"

#include <algorithm>

#include "engine/Tween.h"
#include "engine/World.h"
#include "game/frame/ScreenTable.h"
#include "game/frame/StackManager.h"
#include "game/hud/PlayView.h"

namespace game {

namespace {
bool Warns(const Block* cell) {
    return cell && cell->isBomb && cell->bombCounter > 0 && cell->bombCounter <= BombPulse::WARNING_MOVES;
}

engine::Color Mix(engine::Color from, engine::Color to, float amount) {
    return {from.r + (to.r - from.r) * amount, from.g + (to.g - from.g) * amount, from.b + (to.b - from.b) * amount,
            from.a + (to.a - from.a) * amount};
}
}  // namespace

bool BombPulse::GameRuns() const {
    const StackManager* stack = StackManager::Find(world());
    return stack && stack->Peek() == ScreenName(Screen::GamePlay);
}

void BombPulse::update() {
    std::vector<Block*> warning;
    if (GameRuns())
        if (const PlayView* view = PlayView::Find(world()))
            std::copy_if(view->blockGrid.begin(), view->blockGrid.end(), std::back_inserter(warning), Warns);
    if (std::equal(warning.begin(), warning.end(), pulsing_.begin(), pulsing_.end(),
                   [](const Block* a, const Pulsing& b) { return b == a; }))
        return;
    Stop();
    pulsing_.clear();
    for (Block* cell : warning)
        if (const auto* shade = cell->node().get<engine::Image>()) pulsing_.push_back({cell, shade->color});
    if (pulsing_.empty()) return;
    engine::tween::value(node(), 0.0f, 1.0f, pulseTime, [this](float amount) { Tint(amount); })
        .ease(engine::Ease::InOutSine)
        .loops(-1, engine::LoopType::Yoyo);
}

void BombPulse::onDisable() {
    // The board goes with the screen that hides this: its cells are not touched any more.
    engine::tween::kill(node());
    pulsing_.clear();
}

void BombPulse::Tint(float amount) {
    // The bomb itself warms a little, so that the pulse reads on its dark picture too.
    const engine::Color bomb = Mix(engine::Color::white(), {1.0f, 0.55f, 0.5f, 1.0f}, amount);
    for (const Pulsing& p : pulsing_) {
        p.cell->node().get<engine::Image>()->color = Mix(p.shade, warningColor, amount);
        if (p.cell->isBomb && p.cell->blockImage) p.cell->blockImage->color = bomb;
    }
}

void BombPulse::Stop() {
    engine::tween::kill(node());
    // Every cell takes its shade back; a bomb still on it is white again, a cleared one shows nothing.
    Tint(0.0f);
}

}  // namespace game
