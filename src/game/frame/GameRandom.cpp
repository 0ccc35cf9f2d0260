// GameRandom.cpp: the World's random sources and their clock seeding.
#include "game/frame/GameRandom.h"

#include <chrono>
#include <optional>

namespace game {

namespace {

// Draws all go through Streams, which chooses the source afresh at each call: the game's own
// streams while they are set, else the World's, which are created on first need. Both sit side by
// side in the World's state, so drawing from one leaves the other's sequence where it was.
struct RandomState {
    std::optional<RandomStreams> streams;
    std::optional<RandomStreams> game;
};

std::uint32_t ClockSeed() {
    return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

void GameRandom::Seed(engine::World& world, std::uint32_t seed) { world.state<RandomState>().streams.emplace(seed); }

void GameRandom::UseGameStreams(engine::World& world, const RandomStreams& streams) {
    // Stored as a copy, so draws do not advance the caller's streams.
    world.state<RandomState>().game = streams;
}

void GameRandom::EndGameStreams(engine::World& world) { world.state<RandomState>().game.reset(); }

RandomStreams& GameRandom::Streams(engine::World& world) {
    auto& s = world.state<RandomState>();
    if (s.game) return *s.game;
    // Runs only when Seed has not been called, so an explicit seed is kept.
    if (!s.streams) s.streams.emplace(ClockSeed());
    return *s.streams;
}

std::mt19937& GameRandom::Play(engine::World& world) { return Streams(world).play; }

std::mt19937 GameRandom::NewPoolGenerator(engine::World& world) { return Streams(world).NextPoolGenerator(); }

double GameRandom::Value(engine::World& world) { return RandomStreams::Value(Play(world)); }

int GameRandom::Range(engine::World& world, int lo, int hiExclusive) { return RandomStreams::Range(Play(world), lo, hiExclusive); }

}  // namespace game
