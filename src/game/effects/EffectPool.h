// EffectPool.h: burst effects pooled per colour class. The hidden effects each container holds when
// the pool is made are handed out first; a container with none left gets a new one from its template.
#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace game {

class EffectPool {
public:
    EffectPool(const std::vector<engine::Node*>& containers, const std::vector<engine::Prefab>& templates);

    // Shows an effect of class `type` at the world position; does nothing for an unknown class.
    void Show(int type, engine::Vec2 worldPosition);

private:
    const std::vector<engine::Node*>& containers_;
    const std::vector<engine::Prefab>& templates_;
    std::vector<std::vector<engine::Ref<engine::Node>>> free_;
};

}  // namespace game
