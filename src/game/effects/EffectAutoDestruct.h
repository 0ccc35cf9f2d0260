// EffectAutoDestruct.h: the life of a burst effect: once its particles have died out it hides itself
// for reuse (or destroys itself), checked every 0.2 s while it is shown.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/ParticleEmitter.h"

namespace game {

class EffectAutoDestruct : public engine::Behaviour {
public:
    bool OnlyDeactivate = true;
    std::vector<engine::ParticleEmitter*> cachedParticles;

    void awake() override;
    void onEnable() override;

    static constexpr float kCheckInterval = 0.2f;

private:
    void CheckIfAlive();
};

}  // namespace game
