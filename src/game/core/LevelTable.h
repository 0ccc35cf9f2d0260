// LevelTable.h: what each level asks and gives (experience to leave it, coins paid on leaving it, its
// difficulty mark and bar tint), and the values the score display passes through while counting up.
// Plain functions over plain numbers, so the rules are checked without a scene.
#pragma once

#include <vector>

#include "engine/Math.h"

namespace game {

struct LevelInfo {
    int requirement;      // experience needed to leave the level
    int coins;            // paid when the level is left
    int hardPoint;        // difficulty mark: 0 none, 1 hard, 2 very hard
    engine::Color tint;   // of the experience bar
};

// Every tenth level is very hard, every other fifth one hard, the first one quick.
LevelInfo LevelInfoOf(int level);

// Where a player stands in a mode: the level and the experience gathered toward leaving it.
struct LevelProgress {
    int level = 1;
    int exp = 0;
    bool operator==(const LevelProgress&) const = default;
};

// What gaining experience did: the standing after it, the requirement it was measured against, and
// the coins paid when it left a level (0 when it did not).
struct ExpGain {
    LevelProgress progress;
    int requirement = 0;
    bool levelledUp = false;
    int coins = 0;
};

// Adds at most one level's requirement of experience, so one gain raises the level by one at most;
// what goes beyond the requirement is dropped. The last level gathers nothing.
ExpGain GainExp(LevelProgress from, int gainExp);

// Time between two values of the count-up, in seconds.
inline constexpr float kCountUpStepTime = 0.04f;

// The values the score display shows, one per count-up step, before it settles on `currentScore`.
// They step by a fifth of the difference in single precision and are truncated toward zero, so the
// last of them may fall short of `currentScore` by one.
std::vector<int> CountUpSteps(int prevScore, int currentScore);

}  // namespace game
