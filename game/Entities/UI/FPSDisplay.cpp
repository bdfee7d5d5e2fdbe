/*
 * Writes the frame rate into a label, or removes the label's node at the start.
 */
#include "Entities/UI/FPSDisplay.h"

#include <cmath>

#include "Runtime/Core/TextForm.h"
#include "Runtime/Core/Time.h"
#include "Runtime/Scene/SceneObject.h"

namespace Entities::UI {

void FPSDisplay::OnStarted() {
    if (!showFrameRate) Runtime::SceneObject::Destroy(&Owner());
}

void FPSDisplay::Update() {
    const float step = Runtime::Time::UnscaledDeltaTime();
    // A zero step would divide by zero below.
    if (!displayText || step <= 0) return;
    // Rounded down: a step of 0.016 s gives 62.5, shown as 62.
    displayText->text = Runtime::Format("{0} FPS", static_cast<int>(std::floor(1 / step)));
}

}  // namespace Entities::UI
