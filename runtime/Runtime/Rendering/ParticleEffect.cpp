/*
 * Simulates a burst of particles on the CPU. OnStarted seeds the generator and calls Emit, which
 * appends particles in world space; Update then ages and moves them, drops the expired ones and
 * may destroy the owner.
 */
#include "Runtime/Rendering/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Core/Time.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/Scene/World.h"

namespace Runtime {
namespace {

// Every effect draws its own sequence, so particles never change the game's random draws.
std::uint32_t nextSeed = 1;

}  // namespace

float ParticleEffect::Next() {
    // xorshift32: small, fast and good enough for where a speck of dust flies.
    state ^= state << 13;
    // The shift must be on an unsigned value, so that zeros come in from the left.
    state ^= state >> 17;
    state ^= state << 5;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
}

void ParticleEffect::OnEnabled() { World::Current().ParticleEffects().Add(*this, listSlot); }

void ParticleEffect::OnDisabled() { World::Current().ParticleEffects().Remove(listSlot); }

void ParticleEffect::OnStarted() {
    state = 0x9e3779b9u * nextSeed++;
    // Xorshift never leaves 0. The product is 0 only when nextSeed has wrapped round to 0, as the
    // multiplier is odd.
    if (state == 0) state = 1;
    Emit();
}

void ParticleEffect::Emit() {
    const Vector3 origin = Owner().Position();
    const Quaternion rotation = Owner().Rotation();
    const float cone = glm::radians(std::clamp(spread, 0.0f, 180.0f));
    particles.reserve(particles.size() + static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        // A direction within the cone around +Z, uniform over the cap it spans.
        const float cosAngle = 1 - Next() * (1 - std::cos(cone));
        // Rounding can push the square of cosAngle past 1, and the root of a negative number would
        // be NaN.
        const float sinAngle = std::sqrt(std::max(0.0f, 1 - cosAngle * cosAngle));
        const float turn = Next() * 2 * glm::pi<float>();
        const Vector3 local{sinAngle * std::cos(turn), sinAngle * std::sin(turn), cosAngle};
        Particle particle;
        particle.position = origin;
        // The factor runs from 0.5 to 1.5, so a speed of 2 gives 1 to 3.
        particle.velocity = rotation * local * (speed * (0.5f + Next()));
        particle.lifetime = std::max(0.01f, lifetime * (0.75f + 0.5f * Next()));
        particle.size = startSize * (0.7f + 0.6f * Next());
        particles.push_back(particle);
    }
}

void ParticleEffect::Update() {
    const float dt = Time::DeltaTime();
    // With drag 2 and a step of 0.1 s, 0.8 of the velocity stays. The clamp makes a long step stop
    // a particle, not reverse it.
    const float keep = std::max(0.0f, 1 - drag * dt);
    for (Particle& particle : particles) {
        particle.age += dt;
        particle.velocity *= keep;
        particle.velocity.y -= gravity * dt;
        particle.position += particle.velocity * dt;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (particles.empty() && destroyWhenDone) SceneObject::Destroy(&Owner());
}

}  // namespace Runtime
