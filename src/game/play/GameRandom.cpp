// GameRandom.cpp: the world-held generators of the rules and their clock seeding.
#include "game/play/GameRandom.h"

#include <chrono>
#include <optional>

namespace game {

namespace {

struct RandomState {
    std::optional<std::mt19937> play;
    // Hands out the seeds of the pool's shuffles, so each shuffle gets a generator of its own.
    std::optional<std::mt19937> poolSeeds;
};

std::uint32_t ClockSeed() {
    return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// Distinct from the play seed so the two sources never run in step.
constexpr std::uint32_t kPoolSalt = 0x9E3779B9u;

}  // namespace

void GameRandom::Seed(engine::World& world, std::uint32_t seed) {
    auto& s = world.state<RandomState>();
    s.play.emplace(seed);
    s.poolSeeds.emplace(seed ^ kPoolSalt);
}

std::mt19937& GameRandom::Play(engine::World& world) {
    auto& s = world.state<RandomState>();
    if (!s.play) s.play.emplace(ClockSeed());
    return *s.play;
}

std::mt19937 GameRandom::NewPoolGenerator(engine::World& world) {
    auto& s = world.state<RandomState>();
    if (!s.poolSeeds) s.poolSeeds.emplace(ClockSeed() ^ kPoolSalt);
    return std::mt19937((*s.poolSeeds)());
}

double GameRandom::Value(engine::World& world) { return Value(Play(world)); }

int GameRandom::Range(engine::World& world, int lo, int hiExclusive) { return Range(Play(world), lo, hiExclusive); }

double GameRandom::Value(std::mt19937& random) { return std::uniform_real_distribution<double>(0.0, 1.0)(random); }

int GameRandom::Range(std::mt19937& random, int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hiExclusive - 1)(random);
}

}  // namespace game
