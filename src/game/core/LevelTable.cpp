// LevelTable.cpp: the level table and the count-up steps of the score display.
#include "game/core/LevelTable.h"

#include <algorithm>
#include <cmath>

#include "game/Const.h"

namespace game {

namespace {
constexpr engine::Color kHardTint{1.0f, 0.5f, 0.5f, 1.0f};
}  // namespace

LevelInfo LevelInfoOf(int level) {
    if (level % 10 == 0) return {Const::LEVELUP_EXP_EXPERT, 30, 2, kHardTint};
    if (level % 5 == 0) return {Const::LEVELUP_EXP_HARD, 10, 1, kHardTint};
    if (level == 1) return {Const::LEVELUP_EXP_FIRST, Const::LEVELUP_COIN, 0, engine::Color::white()};
    return {Const::LEVELUP_EXP, Const::LEVELUP_COIN, 0, engine::Color::white()};
}

ExpGain GainExp(LevelProgress from, int gainExp) {
    ExpGain gain{from, LevelInfoOf(from.level).requirement};
    if (from.level == Const::LEVEL_MAX) return gain;
    gain.progress.exp += std::min(gainExp, gain.requirement);
    if (gain.progress.exp < gain.requirement) return gain;
    gain.levelledUp = true;
    gain.coins = LevelInfoOf(from.level).coins;
    ++gain.progress.level;
    gain.progress.exp = 0;
    return gain;
}

std::vector<int> CountUpSteps(int prevScore, int currentScore) {
    // Single precision throughout, the clock's step included: the number of steps comes out of the
    // same float arithmetic as the display's timing.
    const float duration = Const::NUMBER_CAHNGE_TIME;
    const float delta = static_cast<float>(currentScore - prevScore) / std::ceil(duration / kCountUpStepTime);
    std::vector<int> shown;
    float value = static_cast<float>(prevScore);
    for (float t = kCountUpStepTime * 0.01f; t < duration; t += kCountUpStepTime) {
        value += delta;
        shown.push_back(static_cast<int>(value));
    }
    return shown;
}

}  // namespace game
