// EffectPool.cpp: reuse of hidden burst effects, and new ones made on demand.
#include "game/effects/EffectPool.h"

#include "engine/World.h"

namespace game {

EffectPool::EffectPool(const std::vector<engine::Node*>& containers, const std::vector<engine::Prefab>& templates)
    : containers_(containers), templates_(templates), free_(containers.size()) {
    for (std::size_t t = 0; t < containers.size(); ++t) {
        if (!containers[t]) continue;
        for (const auto& effect : containers[t]->children())
            if (!effect->activeSelf() && !effect->markedForDestroy()) free_[t].emplace_back(effect.get());
    }
}

void EffectPool::Show(int type, engine::Vec2 worldPosition) {
    if (type < 0 || type >= static_cast<int>(containers_.size()) || !containers_[type]) return;
    engine::Node* effect = nullptr;
    auto& free = free_[type];
    while (!effect && !free.empty()) {
        effect = free.front().get();  // an effect destroyed meanwhile reads null and is skipped
        free.erase(free.begin());
    }
    if (!effect) {
        if (type >= static_cast<int>(templates_.size()) || !templates_[type]) return;
        // Placed before it wakes, so that an effect that bursts as it is enabled bursts here.
        const engine::Prefab& make = templates_[type];
        engine::Prefab placed = [&make, worldPosition](engine::Node& parent) -> engine::Node& {
            engine::Node& made = make(parent);
            made.setWorldPosition(worldPosition);
            return made;
        };
        effect = &containers_[type]->world().instantiate(placed, *containers_[type]);
    }
    effect->setWorldPosition(worldPosition);
    effect->setActive(true);
}

}  // namespace game
