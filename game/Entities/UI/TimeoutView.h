// The Blitz clock: SetProgress(p), p the share of the full time still left, fills the mask's
// "_Progress" to p, turns the hand to 360·p degrees about the screen's normal (p clamped to
// 0..1), and, when the share already used reaches a new tier, blends the mask's colour to
// that tier's colour over one second.
//   clock.tiers = {{0, green}, {0.5f, yellow}, {0.8f, red}};   clock.SetProgress(37 / 60.0f);
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Entities/UI/TimeoutTier.h"
#include "Runtime/Core/Routine.h"
#include "Runtime/Rendering/Material.h"
#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/UI/Image.h"

namespace Entities::UI {

class TimeoutView : public Runtime::Component {
public:
    // Sorts the tiers (lowest first) and gives the mask the first one's colour; the mask
    // keeps a private copy of its material.
    void OnCreated() override;

    void SetProgress(float progress);
    float Progress() const { return progress; }
    // The tier in force, as an index into the sorted tiers.
    std::optional<std::size_t> CurrentTier() const { return currentTier; }

    // Authored.
    Runtime::Ref<Runtime::Image> mask;
    Runtime::Ref<Runtime::SceneObject> arrow;
    std::vector<TimeoutTier> tiers;

private:
    Runtime::Routine BlendTo(Runtime::Color target);

    float progress = 0;
    std::optional<std::size_t> currentTier;
    std::shared_ptr<Runtime::Material> maskMaterial;
};

}  // namespace Entities::UI
