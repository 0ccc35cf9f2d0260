// ShapePool.cpp: building, shuffling and drawing from the tray's bag of shape IDs.
#include "game/core/ShapePool.h"

#include <utility>

#include "game/core/RandomStreams.h"

namespace game::shapepool {

void Add(std::vector<int>& pool, int blockID, int probability, int poolCount) {
    // Widened before multiplying, so a large weight times a large count cannot overflow int.
    const long long copies = static_cast<long long>(probability) * poolCount;
    for (long long i = 0; i < copies; ++i) pool.push_back(blockID);
}

void Shuffle(std::vector<int>& pool, std::mt19937& random) {
    // A bag of n IDs takes n - 1 draws, so 4 IDs use 3; another loop order would deal different
    // trays from the same seed.
    for (int n = static_cast<int>(pool.size()); n >= 2; --n)
        std::swap(pool[RandomStreams::Range(random, 0, n)], pool[n - 1]);
}

std::optional<int> TakeFront(std::vector<int>& pool) {
    if (pool.empty()) return std::nullopt;
    int id = pool.front();
    // Shifts the rest forward, keeping the shuffled order.
    pool.erase(pool.begin());
    return id;
}

}  // namespace game::shapepool
