// EffectAutoDestruct.cpp: hiding or destroying a finished burst effect.
#include "game/effects/EffectAutoDestruct.h"

#include <algorithm>

#include "engine/Node.h"

namespace game {

namespace {
constexpr const char* kCheck = "CheckIfAlive";
}

void EffectAutoDestruct::awake() {
    cachedParticles.clear();
    for (auto* emitter : node().getAllInChildren<engine::ParticleEmitter>(true))
        if (emitter->rendererEnabled) cachedParticles.push_back(emitter);
}

void EffectAutoDestruct::onEnable() {
    // A reused effect is shown again while a check from its last showing may still be pending.
    cancelInvoke(kCheck);
    invokeRepeating(kCheck, kCheckInterval, kCheckInterval, [this] { CheckIfAlive(); });
}

void EffectAutoDestruct::CheckIfAlive() {
    bool alive = std::any_of(cachedParticles.begin(), cachedParticles.end(),
                             [](const engine::ParticleEmitter* p) { return p->isAlive(); });
    if (alive) return;
    cancelInvoke(kCheck);
    if (OnlyDeactivate)
        node().setActive(false);
    else
        node().destroy();
}

}  // namespace game
