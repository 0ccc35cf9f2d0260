// GameRandom.h: the random sources of the rules, kept in the World: the shared generator of the rules
// controller (colouring of new shapes, exchange) and the one the tray's pool shuffles with. Both are
// seeded from the clock on first use unless the driver or a test seeds them.
#pragma once

#include <cstdint>
#include <random>

#include "engine/World.h"

namespace game {

class GameRandom {
public:
    // Seeds both sources, deterministically (the pool's from a sequence derived from `seed`).
    static void Seed(engine::World& world, std::uint32_t seed);
    static std::mt19937& Play(engine::World& world);
    // A fresh generator for one shuffle of the pool.
    static std::mt19937 NewPoolGenerator(engine::World& world);
    // Uniform in [0, 1) from the shared generator.
    static double Value(engine::World& world);
    // Uniform integer in [lo, hiExclusive) from the shared generator.
    static int Range(engine::World& world, int lo, int hiExclusive);

    // The same draws from any generator, so pure rules can take theirs as an argument.
    static double Value(std::mt19937& random);
    static int Range(std::mt19937& random, int lo, int hiExclusive);
};

}  // namespace game
