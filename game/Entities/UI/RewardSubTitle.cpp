/*
 * Writes the number once, at creation, so changing the amount afterwards does not by itself update
 * the text.
 */
#include "Entities/UI/RewardSubTitle.h"

#include "Runtime/Core/Errors.h"
#include "Runtime/Scene/SceneObject.h"

namespace Entities::UI {

void RewardSubTitle::OnCreated() {
    if (!localizedText) localizedText = Owner().GetComponent<Runtime::LocalizedText>();
    if (!localizedText)
        throw Runtime::EmptyReferenceError(ToString() + " has no localised text to fill");
    localizedText->SetVariable("amount", amount);
}

}  // namespace Entities::UI
