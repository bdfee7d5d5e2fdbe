// The marker that floats above a quest tile: the quest section's icon in its colour and the
// number of tiles still missing, which pulses when it changes. QuestView makes and drives
// it; the "Complete" and "Fail" triggers play the marker's authored animations.
//   indicator.Show(descriptor, tilePosition, 0);   indicator.CellsLeft.Set(3);
#pragma once

#include <cstdint>
#include <string>

#include "Definitions/QuestDescriptor.h"
#include "Runtime/Core/Event.h"
#include "Runtime/Core/Math.h"
#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/UI/Animator.h"
#include "Runtime/UI/Image.h"
#include "Runtime/UI/Text.h"
#include "Utils/Rx.h"

class QuestIndicator : public Runtime::Component {
public:
    // The animator triggers of the two endings.
    static const std::string Complete;
    static const std::string Fail;

    // The number shown; every change redraws the label with a pulse.
    Utils::Rx<std::int32_t> CellsLeft{0};

    void OnCreated() override;
    void OnDestroyed() override;

    // Takes the section's icon and colour, shows the count (with a pulse), stands at
    // `position` + offset turned `rotation` degrees the other way about the vertical axis,
    // and pops up from nothing.
    void Show(const QuestDescriptor& questDescriptor, const Runtime::Vector3& position,
              float rotation);
    // The label shows `count` and pulses.
    void UpdateCount(std::int32_t count);
    // Shrinks to nothing, then destroys the marker.
    void Hide();
    void PlayCompletedAnimation();
    void PlayFailedAnimation();

    // Authored.
    Runtime::Ref<Runtime::Image> icon;
    Runtime::Ref<Runtime::Text> label;
    Runtime::Ref<Runtime::Animator> animator;
    Runtime::Vector3 offset{0, 1, 0};

private:
    void SetTrigger(const std::string& trigger);

    Runtime::SubscriptionHandle countChanges = 0;
};
