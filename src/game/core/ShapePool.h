// ShapePool.h: the tray's draw pool as a bag without replacement: every catalogue entry's ID appears
// weight x pool-count times, the bag is shuffled once when built, and shapes are taken from its front.
#pragma once

#include <optional>
#include <random>
#include <vector>


namespace game::shapepool {

// Appends `blockID` probability x poolCount times; nothing when that product is 0 or less.
void Add(std::vector<int>& pool, int blockID, int probability, int poolCount);

// Fisher-Yates: for n from the length down to 2, swap element n-1 with one drawn from [0, n-1].
void Shuffle(std::vector<int>& pool, std::mt19937& random);

// Every entry of a catalogue (entries with a BlockID and a spawnProbability: the scene's shape list
// and the rules' own), in catalogue order, then shuffled with `random`.
template <class Entries>
std::vector<int> Build(const Entries& catalogue, int poolCount, std::mt19937& random) {
    std::vector<int> pool;
    for (const auto& entry : catalogue) Add(pool, entry.BlockID, entry.spawnProbability, poolCount);
    Shuffle(pool, random);
    return pool;
}

// Removes and returns the first ID; none when the bag is empty.
std::optional<int> TakeFront(std::vector<int>& pool);

}  // namespace game::shapepool
