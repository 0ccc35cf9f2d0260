// ShapePool.h: the tray's draw pool as a bag without replacement: every catalogue entry's ID appears
// weight x pool-count times, the bag is shuffled once when built, and shapes are taken from its front.
#pragma once

#include <optional>
#include <random>
#include <vector>

#include "game/board/ShapeBlockList.h"

namespace game::shapepool {

// Appends `blockID` probability x poolCount times; nothing when that product is 0 or less.
void Add(std::vector<int>& pool, int blockID, int probability, int poolCount);

// Every entry of the catalogue, in catalogue order, then shuffled with `random`.
std::vector<int> Build(const ShapeBlockList& catalogue, int poolCount, std::mt19937& random);

// Fisher-Yates: for n from the length down to 2, swap element n-1 with one drawn from [0, n-1].
void Shuffle(std::vector<int>& pool, std::mt19937& random);

// Removes and returns the first ID; none when the bag is empty.
std::optional<int> TakeFront(std::vector<int>& pool);

}  // namespace game::shapepool
