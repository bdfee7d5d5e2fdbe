// A burst of particles: when it starts, `count` particles leave its object's position along
// the object's +Z within a cone of `spread` degrees, slow down under `drag`, fall with
// `gravity`, and fade and shrink from their start to their end colour and size over
// `lifetime` seconds of game time. The effect removes its object when the last particle has
// gone (unless `destroyWhenDone` is off) and stands in the world's list of particle effects
// while enabled, for the renderer to draw.
//   auto& dust = node.AddComponent<Runtime::ParticleEffect>();
//   dust.count = 24;  dust.startColor = {0.9f, 0.8f, 0.6f, 1};
#pragma once

#include <cstdint>
#include <vector>

#include "Runtime/Core/Math.h"
#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/EnabledList.h"

namespace Runtime {

struct Particle {
    Vector3 position{0};
    Vector3 velocity{0};
    float age = 0;
    float lifetime = 1;
    float size = 0.1f;  // at its birth
};

class ParticleEffect : public Component {
public:
    int count = 20;
    float lifetime = 0.8f;  // seconds, varied by up to a quarter either way
    float speed = 2;        // units per second at the start, varied by up to a half
    float spread = 35;      // degrees from +Z
    float gravity = 4;      // units per second squared, downwards
    float drag = 2;         // share of the speed lost per second
    float startSize = 0.12f;
    float endSize = 0.02f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    bool destroyWhenDone = true;

    // The live particles, in world space.
    const std::vector<Particle>& Particles() const { return particles; }
    bool IsAlive() const { return !particles.empty(); }
    // Starts a new burst (the particles of an earlier one stay until they fade).
    void Emit();

    void OnEnabled() override;
    void OnStarted() override;
    void Update() override;
    void OnDisabled() override;

private:
    float Next();  // 0 to 1, from the effect's own generator, not the game's shared one

    std::vector<Particle> particles;
    std::uint32_t state = 0x9e3779b9u;
    ListSlot listSlot;
};

}  // namespace Runtime
