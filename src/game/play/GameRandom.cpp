// GameRandom.cpp: the random sources of the rules, their clock seeding and the fixed draw arithmetic.
#include "game/play/GameRandom.h"

#include <chrono>
#include <optional>

namespace game {

namespace {

// Distinct from the play seed so the two sources never run in step.
constexpr std::uint32_t kPoolSalt = 0x9E3779B9u;

struct RandomState {
    // Empty until something seeds it, so the first request can tell an unseeded World from a
    // seeded one.
    std::optional<RandomStreams> streams;
};

std::uint32_t ClockSeed() {
    // The cast keeps the low 32 bits of the tick count, the part that changes fastest.
    return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

RandomStreams::RandomStreams(std::uint32_t seed) : play(seed), poolSeeds_(seed ^ kPoolSalt) {}

// Each shuffle takes one output of the pool-seed source, however many draws it makes itself, and
// leaves the play source untouched.
std::mt19937 RandomStreams::NextPoolGenerator() { return std::mt19937(poolSeeds_()); }

void GameRandom::Seed(engine::World& world, std::uint32_t seed) { world.state<RandomState>().streams.emplace(seed); }

RandomStreams& GameRandom::Streams(engine::World& world) {
    auto& s = world.state<RandomState>();
    if (!s.streams) s.streams.emplace(ClockSeed());
    return *s.streams;
}

std::mt19937& GameRandom::Play(engine::World& world) { return Streams(world).play; }

std::mt19937 GameRandom::NewPoolGenerator(engine::World& world) { return Streams(world).NextPoolGenerator(); }

double GameRandom::Value(engine::World& world) { return Value(Play(world)); }

int GameRandom::Range(engine::World& world, int lo, int hiExclusive) { return Range(Play(world), lo, hiExclusive); }

double GameRandom::Value(std::mt19937& random) {
    constexpr double kTwoToMinus24 = 1.0 / 16777216.0;
    // Even the largest output, 0xFFFFFFFF, gives 16777215 / 16777216, so the result stays below 1.
    return static_cast<double>(static_cast<std::uint32_t>(random()) >> 8) * kTwoToMinus24;
}

int GameRandom::Range(std::mt19937& random, int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    // Widened before subtracting, since the distance between two ints can exceed an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hiExclusive) - lo);
    const auto r = static_cast<std::uint64_t>(static_cast<std::uint32_t>(random()));
    // With lo 2, hiExclusive 5 and r 0x80000000, the product 0x180000000 shifts down to 1, giving
    // 3. As r is below 2^32, the offset stays below the span.
    return static_cast<int>(lo + static_cast<std::int64_t>((r * span) >> 32));
}

}  // namespace game
