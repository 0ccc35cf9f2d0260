// GameRandom.h: the random sources of the rules and the draws made from them. `RandomStreams` holds
// the generator of the rules controller (colouring of new shapes, exchange) and the one that hands
// out the seeds of the pool's shuffles; the World keeps one, seeded from the clock on first use unless
// the driver or a test seeds it. The draws map the generator's 32-bit output with the game's own
// arithmetic, so one seed plays the same game with any standard library.
#pragma once

#include <cstdint>
#include <random>

#include "engine/World.h"

namespace game {

class RandomStreams {
public:
    // The play source is seeded with `seed`, the pool-seed source with `seed ^ 0x9E3779B9`.
    explicit RandomStreams(std::uint32_t seed);

    std::mt19937 play;

    // A fresh generator for one shuffle of the pool, seeded with the next pool seed.
    std::mt19937 NextPoolGenerator();

private:
    std::mt19937 poolSeeds_;
};

class GameRandom {
public:
    // Seeds both sources, deterministically.
    static void Seed(engine::World& world, std::uint32_t seed);
    // The World's sources, seeded from the clock if nothing seeded them yet.
    static RandomStreams& Streams(engine::World& world);
    static std::mt19937& Play(engine::World& world);
    // A fresh generator for one shuffle of the pool.
    static std::mt19937 NewPoolGenerator(engine::World& world);
    // Uniform in [0, 1) from the shared generator.
    static double Value(engine::World& world);
    // Uniform integer in [lo, hiExclusive) from the shared generator.
    static int Range(engine::World& world, int lo, int hiExclusive);

    // The same draws from any generator, so pure rules can take theirs as an argument. Each takes
    // exactly one output r of the generator:
    //   Value = (r >> 8) / 2^24, the top 24 bits as a fraction: a multiple of 2^-24 in [0, 1);
    //   Range = lo + (r * (hiExclusive - lo)) >> 32, in 64-bit arithmetic; lo when hiExclusive <= lo
    //   (and then nothing is drawn).
    // Saved replays depend on these formulas: changing them changes every seeded game.
    static double Value(std::mt19937& random);
    static int Range(std::mt19937& random, int lo, int hiExclusive);
};

}  // namespace game
