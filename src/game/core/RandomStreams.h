// RandomStreams.h: the random sources of a game as a value: the generator of the rules (colouring of
// new shapes, bombs, exchange) and the one that hands out the seeds of the pool's shuffles, with the
// draws made from any generator. The draws map the generator's 32-bit output with the game's own
// arithmetic, so one seed plays the same game with any standard library.
#pragma once

#include <cstdint>
#include <random>

namespace game {

class RandomStreams {
public:
    // The play source is seeded with `seed`, the pool-seed source with `seed ^ 0x9E3779B9`.
    explicit RandomStreams(std::uint32_t seed);

    std::mt19937 play;

    // A fresh generator for one shuffle of the pool, seeded with the next pool seed.
    std::mt19937 NextPoolGenerator();

    // Each draw takes exactly one output r of the generator:
    //   Value = (r >> 8) / 2^24, the top 24 bits as a fraction: a multiple of 2^-24 in [0, 1);
    //   Range = lo + (r * (hiExclusive - lo)) >> 32, in 64-bit arithmetic; lo when hiExclusive <= lo
    //   (and then nothing is drawn).
    // Saved replays depend on these formulas: changing them changes every seeded game.
    static double Value(std::mt19937& random);
    static int Range(std::mt19937& random, int lo, int hiExclusive);

    bool operator==(const RandomStreams&) const = default;

private:
    std::mt19937 poolSeeds_;
};

}  // namespace game
