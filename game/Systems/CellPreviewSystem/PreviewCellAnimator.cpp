/*
 * Moves the target model along its height curve, one step per frame, and leaves the clock standing
 * while there is no target.
 */
#include "Systems/CellPreviewSystem/PreviewCellAnimator.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Core/Time.h"

void PreviewCellAnimator::Update() {
    Runtime::SceneObject* model = target.Get();
    if (!model) return;
    time += Runtime::Time::DeltaTime();
    // Keeps the fraction only: a time of 2.25 gives 0.25, so the curve starts again each second.
    progress = std::clamp(time - std::floor(time), 0.0f, 1.0f);
    const float height = std::clamp(idleAnimation.Evaluate(progress), 0.0f, 1.0f);
    model->SetLocalPosition(Runtime::Vector3(0, height, 0));
}
