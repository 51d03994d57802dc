#pragma once
// Small camera-facing particles: steam, dust, a puff. Simulated in update()
// on scaled time (so headless runs see the same particles); drawn by the
// render system when there is one.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace vt {

class ParticleEmitter : public Component {
public:
    bool emitting = true;
    float rate = 10;          // particles per second while emitting
    float lifetime = 2;       // seconds
    float speed = 0.5f;       // metres per second along the object's up
    float spread = 25;        // cone half-angle, degrees
    float size = 0.15f;       // metres
    float endSize = 0.4f;     // size at the end of life
    Color color{0.8f, 0.8f, 0.8f, 0.5f};
    Color endColor{0.8f, 0.8f, 0.8f, 0};
    float gravity = 0;        // metres per second² downwards (negative rises)
    Vec3 boxSize{0, 0, 0};    // emit from a box around the object instead of its centre
    int burst = 20;           // particles of one puff()
    int maxParticles = 400;

    struct Particle {
        Vec3 position, velocity;
        float age = 0, life = 1;
    };

    void play() { emitting = true; }
    void stop() { emitting = false; }
    void puff() { emit(burst); }
    void clear() { particles_.clear(); }
    void emit(int count);
    const std::vector<Particle>& particles() const { return particles_; }
    int aliveCount() const { return int(particles_.size()); }

    void update() override;
    void onDisable() override { particles_.clear(); }

private:
    float randomUnit();
    std::vector<Particle> particles_;
    float carry_ = 0;  // fraction of a particle owed from earlier frames
    std::uint32_t seed_ = 0x9E3779B9u;
};

}  // namespace vt
