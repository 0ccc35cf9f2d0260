// ParticleEmitter.cpp: one burst per play; the particles move on the frame time and die on their own.
#include "engine/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/Node.h"
#include "engine/World.h"

namespace engine {

void ParticleEmitter::play() {
    auto& rng = world().cosmeticRandom();
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    Vec2 origin = node().worldPosition();
    for (int i = 0; i < burstCount; ++i) {
        float angle = unit(rng) * 2.0f * std::numbers::pi_v<float>;
        float v = speed * (0.4f + 0.6f * unit(rng));
        Particle p;
        p.position = origin;
        p.velocity = {std::cos(angle) * v, std::sin(angle) * v};
        p.life = lifetime * (0.6f + 0.4f * unit(rng));
        p.size = particleSize * (0.6f + 0.6f * unit(rng));
        p.spin = (unit(rng) - 0.5f) * 720.0f;
        particles_.push_back(p);
    }
    emitting_ = true;
}

void ParticleEmitter::onEnable() {
    if (playOnEnable) play();
}

void ParticleEmitter::update() {
    const float dt = world().deltaTime();
    emitting_ = false;  // a burst is out in one go
    for (Particle& p : particles_) {
        p.position += p.velocity * dt;
        p.velocity.y += gravity * dt;
        p.age += dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

}  // namespace engine
