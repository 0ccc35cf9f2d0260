// ParticleEmitter.h: a burst of small squares that fly out and fade, playing each time its node is shown.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Picture.h"

namespace engine {

class ParticleEmitter : public Behaviour {
public:
    struct Particle {
        Vec2 position;  // on the canvas
        Vec2 velocity;  // units per second
        float age = 0, life = 1, size = 10, spin = 0;
    };

    int burstCount = 14;
    float lifetime = 0.45f;     // seconds; each particle lives 60..100 % of it
    float speed = 420.0f;       // units per second, randomised 40..100 %
    float gravity = -900.0f;    // units per second squared
    float particleSize = 16.0f;
    Color color = Color::white();
    const Picture* picture = nullptr;
    bool playOnEnable = true;
    bool rendererEnabled = true;

    void play();               // emits one burst at the node's world position
    bool isEmitting() const { return emitting_; }
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    bool animating() const override { return isAlive(); }
    const std::vector<Particle>& particles() const { return particles_; }

    void onEnable() override;
    void update() override;

private:
    std::vector<Particle> particles_;
    bool emitting_ = false;
};

}  // namespace engine
