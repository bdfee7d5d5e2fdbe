/*
 * Maps the share of time left to the mask's fill, its colour and the hand's angle. SetProgress
 * relies on the order that OnCreated gives the tiers, and remembers the tier in force so that a
 * blend starts on a change and not on each call.
 */
#include "Entities/UI/TimeoutView.h"

#include <algorithm>

#include "Runtime/Core/Time.h"

namespace Entities::UI {

void TimeoutView::OnCreated() {
    // Tiers with equal thresholds keep their authored order, and the later one wins in
    // SetProgress.
    std::stable_sort(tiers.begin(), tiers.end(), [](const TimeoutTier& a, const TimeoutTier& b) {
        return a.percentage < b.percentage;
    });
    Runtime::Image* image = mask.Get();
    if (!image) return;
    if (!tiers.empty()) image->color = tiers.front().color;
    if (!image->material) image->material = std::make_shared<Runtime::Material>("Clock");
    maskMaterial = image->material->Instance();
    image->material = maskMaterial;
}

void TimeoutView::SetProgress(float value) {
    progress = value;
    // The last tier whose threshold the used share has reached; none while more than the
    // full time is left, and then the tier in force stays.
    const float used = 1 - value;
    std::optional<std::size_t> tier;
    // With thresholds 0, 0.5 and 0.8, a value of 0.4 means 0.6 used, which selects index 1.
    for (std::size_t i = 0; i < tiers.size(); ++i)
        if (tiers[i].percentage <= used) tier = i;
    if (tier && tier != currentTier) {
        if (mask) StartRoutine(BlendTo(tiers[*tier].color));
        currentTier = tier;
    }
    if (maskMaterial) maskMaterial->SetFloat("_Progress", value);
    if (Runtime::SceneObject* hand = arrow.Get())
        hand->SetLocalEulerAngles(Runtime::Vector3(0, 0, 360.0f * std::clamp(value, 0.0f, 1.0f)));
}

Runtime::Routine TimeoutView::BlendTo(Runtime::Color target) {
    const Runtime::Color start = mask->color;
    float elapsed = 0;
    while (elapsed < 1) {
        // Fetched again after each wait, because the mask may have gone between frames.
        Runtime::Image* image = mask.Get();
        if (!image) co_return;
        image->color = {
            start.r + (target.r - start.r) * elapsed, start.g + (target.g - start.g) * elapsed,
            start.b + (target.b - start.b) * elapsed, start.a + (target.a - start.a) * elapsed};
        elapsed += Runtime::Time::DeltaTime();
        co_await Runtime::NextFrame();
    }
}

}  // namespace Entities::UI
