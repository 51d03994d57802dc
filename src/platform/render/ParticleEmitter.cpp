/*
 * Simulates particles in world space, so those already in flight do not follow the emitter when it
 * moves. update() moves and ages them, removes the expired and then calls emit() for new ones,
 * which therefore first move on the next update.
 */
#include "platform/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace vt {

// Its own little generator, so that particles never shift the game's random rolls.
float ParticleEmitter::randomUnit() {
    // The seed must not be zero: shifts and xors would keep it zero for ever.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return float(seed_ >> 8) / float(1u << 24);
}

void ParticleEmitter::emit(int count) {
    const Vec3 origin = object().position();
    const Quat rot = object().rotation();
    // `spread` is measured from the axis to the cone's edge. At 60 the cosine below runs from 1 to
    // 0.5; at 180 it reaches -1 and covers the whole sphere.
    const float cone = glm::radians(std::clamp(spread, 0.0f, 180.0f));
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
        // A direction inside the cone around local up.
        const float cosT = 1 - randomUnit() * (1 - std::cos(cone));
        // Rounding could push the difference just below zero, and the root would then be NaN.
        const float sinT = std::sqrt(std::max(0.0f, 1 - cosT * cosT));
        const float phi = randomUnit() * 6.2831853f;
        const Vec3 dir = rot * Vec3(sinT * std::cos(phi), cosT, sinT * std::sin(phi));
        // Centred on the object: a boxSize of 2 gives offsets from -1 to 1.
        const Vec3 jitter = (Vec3(randomUnit(), randomUnit(), randomUnit()) - 0.5f) * boxSize;
        Particle p;
        p.position = origin + rot * jitter;
        p.velocity = dir * speed * (0.75f + 0.5f * randomUnit());
        // Lives vary from 0.8 to 1.2 times `lifetime`, with a floor for zero or negative settings.
        p.life = std::max(0.01f, lifetime * (0.8f + 0.4f * randomUnit()));
        particles_.push_back(p);
    }
}

void ParticleEmitter::update() {
    const float dt = deltaTime();
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    // Comes after the movement, so particles in flight finish their lives when emission stops.
    if (!emitting || rate <= 0) return;
    carry_ += rate * dt;
    const int whole = int(carry_);
    // Keeps the fraction for later: rate 30 at 60 updates a second adds 0.5 each time, one
    // particle every second update.
    carry_ -= float(whole);
    emit(whole);
}

VT_COMPONENT(ParticleEmitter) {
    d.field("emitting", &ParticleEmitter::emitting);
    d.field("rate", &ParticleEmitter::rate);
    d.field("lifetime", &ParticleEmitter::lifetime);
    d.field("speed", &ParticleEmitter::speed);
    d.field("spread", &ParticleEmitter::spread);
    d.field("size", &ParticleEmitter::size);
    d.field("endSize", &ParticleEmitter::endSize);
    d.field("color", &ParticleEmitter::color);
    d.field("endColor", &ParticleEmitter::endColor);
    d.field("gravity", &ParticleEmitter::gravity);
    d.field("boxSize", &ParticleEmitter::boxSize);
    d.field("burst", &ParticleEmitter::burst);
    d.field("maxParticles", &ParticleEmitter::maxParticles);
    d.op("play", &ParticleEmitter::play);
    d.op("stop", &ParticleEmitter::stop);
    d.op("puff", &ParticleEmitter::puff);
    d.op("clear", &ParticleEmitter::clear);
}

}  // namespace vt
