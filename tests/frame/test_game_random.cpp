// The random sources of the rules: the draw arithmetic is pinned, so that a seed plays the same game
// with any standard library, and a seed means the same generators it always has.
#include <gtest/gtest.h>

#include "engine/EngineWorld.h"
#include "game/frame/GameRandom.h"

using game::GameRandom;
using game::RandomStreams;

// The first outputs of the standard generator seeded 5489 are 3499211612, 581869302, 3890346734.
TEST(GameRandomDraws, MapTheGeneratorOutputByFixedArithmetic) {
    std::mt19937 random(5489u);
    EXPECT_EQ(RandomStreams::Range(random, 0, 10), 8);
    EXPECT_EQ(RandomStreams::Range(random, -3, 4), -3);
    EXPECT_EQ(RandomStreams::Range(random, 0, 10), 9);
    EXPECT_EQ(RandomStreams::Range(random, 5, 5), 5) << "an empty range draws nothing";

    std::mt19937 again(5489u);
    EXPECT_EQ(RandomStreams::Value(again), 13668795 / 16777216.0);
    EXPECT_EQ(RandomStreams::Value(again), 2272926 / 16777216.0);
    EXPECT_EQ(RandomStreams::Value(again), 15196666 / 16777216.0);
    // The empty range took no output: the next draw is the fourth.
    EXPECT_EQ(random(), again());
}

TEST(GameRandomDraws, RangeStaysInsideItsBoundsAtTheExtremes) {
    std::mt19937 random(1u);
    for (int i = 0; i < 1000; ++i) {
        const int v = RandomStreams::Range(random, -2147483647, 2147483647);
        EXPECT_GE(v, -2147483647);
        EXPECT_LT(v, 2147483647);
        const double d = RandomStreams::Value(random);
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
    }
}

TEST(RandomStreams, ASeedMeansThePlayAndPoolGeneratorsItAlwaysHas) {
    RandomStreams streams(7u);
    std::mt19937 play(7u), poolSeeds(7u ^ 0x9E3779B9u);
    EXPECT_EQ(streams.play(), play());
    std::mt19937 pool = streams.NextPoolGenerator();
    EXPECT_EQ(pool(), std::mt19937(poolSeeds())());
    EXPECT_EQ(streams.NextPoolGenerator()(), std::mt19937(poolSeeds())()) << "each shuffle gets the next seed";

    // The World's sources are the same streams.
    testing_support::EngineWorld bare;
    engine::World& world = bare.world;
    GameRandom::Seed(world, 7u);
    EXPECT_EQ(GameRandom::Play(world)(), std::mt19937(7u)());
    EXPECT_EQ(GameRandom::NewPoolGenerator(world)(), std::mt19937(std::mt19937(7u ^ 0x9E3779B9u)())());
}
