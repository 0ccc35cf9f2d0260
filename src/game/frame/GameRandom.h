// GameRandom.h: the World's random sources: one `RandomStreams` per World, seeded from the clock on
// first use unless the driver or a test seeds it, and the draws the scene makes from it. A game whose
// deal must not depend on anything before it (the day's puzzle) plays on sources of its own while it
// lasts, and the World's go on untouched after it.
#pragma once

#include <cstdint>
#include <random>

#include "engine/World.h"
#include "game/core/RandomStreams.h"

namespace game {

class GameRandom {
public:
    // Seeds both sources, deterministically.
    static void Seed(engine::World& world, std::uint32_t seed);
    // From now until EndGameStreams every draw comes from `streams`.
    static void UseGameStreams(engine::World& world, const RandomStreams& streams);
    static void EndGameStreams(engine::World& world);
    // The sources draws come from: the game's own while it has them, else the World's, seeded from the
    // clock if nothing seeded them yet.
    static RandomStreams& Streams(engine::World& world);
    static std::mt19937& Play(engine::World& world);
    // A fresh generator for one shuffle of the pool.
    static std::mt19937 NewPoolGenerator(engine::World& world);
    // Uniform in [0, 1) from the shared generator (RandomStreams::Value).
    static double Value(engine::World& world);
    // Uniform integer in [lo, hiExclusive) from the shared generator (RandomStreams::Range).
    static int Range(engine::World& world, int lo, int hiExclusive);
};

}  // namespace game
