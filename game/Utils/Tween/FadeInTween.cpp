/*
 * Fades UI elements by blending between two colours that differ only in alpha. Construction looks
 * up the elements and builds both colours; an update then advances the base countdown and writes
 * the blend for its progress.
 */
#include "Utils/Tween/FadeInTween.h"

#include "Utils/Tween/FadeColor.h"

namespace Utils::Tween {

FadeInTween::FadeInTween(Runtime::Ref<Runtime::SceneObject> sceneObject, float duration)
    : FadeInTween(sceneObject, Runtime::Color::White(), 0, 1, duration) {}

FadeInTween::FadeInTween(Runtime::Ref<Runtime::SceneObject> sceneObject,
                         const Runtime::Color& color, float duration)
    : FadeInTween(sceneObject, color, 0, 1, duration) {}

FadeInTween::FadeInTween(Runtime::Ref<Runtime::SceneObject> sceneObject,
                         const Runtime::Color& color, float endAlpha, float duration)
    : FadeInTween(sceneObject, color, 0, endAlpha, duration) {}

FadeInTween::FadeInTween(Runtime::Ref<Runtime::SceneObject> sceneObject,
                         const Runtime::Color& color, float startAlpha, float endAlpha,
                         float duration)
    : DurationTween(duration),
      image(FadeColor::FindImage(sceneObject)),
      text(FadeColor::FindText(sceneObject)),
      startAlpha(startAlpha),
      endAlpha(endAlpha) {
    // Both alphas are already initialized when the body runs, and SetColors builds the two colours
    // from them.
    SetColors(color);
}

// Progress is untouched, so a running fade carries on from the same point in the new colour.
void FadeInTween::SetColors(const Runtime::Color& color) {
    startColor = FadeColor::WithAlpha(color, startAlpha);
    endColor = FadeColor::WithAlpha(color, endAlpha);
}

void FadeInTween::Update(float delta) {
    DurationTween::Update(delta);
    // All four channels are overwritten; at progress 0.5, alphas 0 and 1 give 0.5.
    FadeColor::Apply(image, text, FadeColor::Blend(startColor, endColor, Progress()));
}

}  // namespace Utils::Tween
