// The level table (experience asked, coins paid, difficulty mark and bar tint per level) and the values
// the score display counts up through.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "game/core/LevelTable.h"

namespace {

constexpr engine::Color kWhite = engine::Color::white();
constexpr engine::Color kReddish{1.0f, 0.5f, 0.5f, 1.0f};

// The rows show a ten-level pattern: level 5, 15 and 25 ask 300 and pay 10, level 10 and 20 ask
// 400 and pay 30, and the other levels listed ask 200, except level 1 with 150. INT_MAX ends in 7,
// so it must come out as a plain level.
TEST(LevelTable, RequirementCoinsMarkAndTintPerLevel) {
    struct Case {
        int level, requirement, coins, hardPoint;
        engine::Color tint;
    } cases[] = {
        {1, 150, 5, 0, kWhite},   {2, 200, 5, 0, kWhite},     {4, 200, 5, 0, kWhite},
        {5, 300, 10, 1, kReddish}, {10, 400, 30, 2, kReddish}, {11, 200, 5, 0, kWhite},
        {15, 300, 10, 1, kReddish}, {20, 400, 30, 2, kReddish}, {25, 300, 10, 1, kReddish},
        {INT_MAX, 200, 5, 0, kWhite},
    };
    for (const auto& c : cases) {
        const game::LevelInfo info = game::LevelInfoOf(c.level);
        EXPECT_EQ(info.requirement, c.requirement) << "level " << c.level;
        EXPECT_EQ(info.coins, c.coins) << "level " << c.level;
        EXPECT_EQ(info.hardPoint, c.hardPoint) << "level " << c.level;
        EXPECT_EQ(info.tint, c.tint) << "level " << c.level;
    }
}

// The coins are those of the level being left: 399 + 1 meets level 10's 400 and pays 30. At
// INT_MAX there is no next level to count to, so a gain of 1000 raises nothing, pays nothing and
// leaves no experience.
TEST(LevelTable, ExperienceRaisesTheLevelByOneAtMostAndDropsTheExcess) {
    struct Case {
        int level, exp, gain;
        int wantLevel, wantExp, wantCoins;
    } cases[] = {
        {1, 0, 149, 1, 149, 0},
        {1, 0, 150, 2, 0, 5},
        {4, 0, 230, 5, 0, 5},       // the 30 beyond the requirement are lost
        {2, 150, 500, 3, 0, 5},     // a gain counts for one requirement at most
        {10, 399, 1, 11, 0, 30},
        {15, 0, 300, 16, 0, 10},
        {INT_MAX, 0, 1000, INT_MAX, 0, 0},
    };
    for (const auto& c : cases) {
        const game::ExpGain gain = game::GainExp({c.level, c.exp}, c.gain);
        EXPECT_EQ(gain.progress.level, c.wantLevel) << "level " << c.level << " +" << c.gain;
        EXPECT_EQ(gain.progress.exp, c.wantExp) << "level " << c.level << " +" << c.gain;
        EXPECT_EQ(gain.levelledUp, c.wantLevel != c.level) << "level " << c.level << " +" << c.gain;
        EXPECT_EQ(gain.coins, c.wantCoins) << "level " << c.level << " +" << c.gain;
    }
}

TEST(ScoreCountUp, FiveStepsOfAFifthTruncated) {
    struct Case {
        int from, to;
        std::vector<int> shown;
    } cases[] = {
        {100, 150, {110, 120, 130, 140, 150}},
        {0, 3, {0, 1, 1, 2, 3}},             // fractions truncated toward zero
        {21, 69, {30, 40, 49, 59, 69}},
        {7, 7, {7, 7, 7, 7, 7}},
    };
    for (const auto& c : cases) EXPECT_EQ(game::CountUpSteps(c.from, c.to), c.shown) << c.from << " -> " << c.to;
}

}  // namespace
