// RandomStreams.cpp: the two sources of a game and the fixed draw arithmetic.
#include "game/core/RandomStreams.h"

namespace game {

namespace {

// Distinct from the play seed so the two sources never run in step.
constexpr std::uint32_t kPoolSalt = 0x9E3779B9u;

}  // namespace

RandomStreams::RandomStreams(std::uint32_t seed) : play(seed), poolSeeds_(seed ^ kPoolSalt) {}

std::mt19937 RandomStreams::NextPoolGenerator() { return std::mt19937(poolSeeds_()); }

double RandomStreams::Value(std::mt19937& random) {
    constexpr double kTwoToMinus24 = 1.0 / 16777216.0;
    return static_cast<double>(static_cast<std::uint32_t>(random()) >> 8) * kTwoToMinus24;
}

int RandomStreams::Range(std::mt19937& random, int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hiExclusive) - lo);
    const auto r = static_cast<std::uint64_t>(static_cast<std::uint32_t>(random()));
    return static_cast<int>(lo + static_cast<std::int64_t>((r * span) >> 32));
}

}  // namespace game
