// What a placement looks and sounds like: on every OnCellPlaced of the placement system on
// its own scene object, a burst of the particle effect over the tile (turned to point up)
// and the place sound at its volume with a random pitch.
//   view.placementParticles = dustTemplate;   view.offset = {0, 0.1f, 0};
#pragma once

#include <memory>

#include "Core/Dependency.h"
#include "Core/System.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Core/Event.h"
#include "Runtime/Core/Math.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Systems/SoundsSystem/ISoundsSystem.h"

class CellBehaviour;
class ICellPlaceSystem;

class CellPlaceSystemView : public Core::System {
public:
    // Subscribes to the ICellPlaceSystem on its own scene object (an empty-reference error
    // when there is none).
    void Initialize() override;
    void OnDestroyed() override;

    // Authored.
    std::shared_ptr<const Runtime::ObjectTemplate> placementParticles;
    Runtime::Vector3 offset{0};
    Runtime::AudioClipRef cellPlaceSound;
    float volume = 1;

private:
    void SpawnParticles(CellBehaviour& cell);
    void PlaySound();

    Core::Dependency<ISoundsSystem> soundsSystem{this};
    ICellPlaceSystem* cellPlaceSystem = nullptr;
    Runtime::Ref<Runtime::Component> placeComponent;
    Runtime::SubscriptionHandle particles = 0, sound = 0;
};
