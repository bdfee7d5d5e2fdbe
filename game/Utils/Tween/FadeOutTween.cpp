/*
 * Looks up the object's image and text once, at construction, then on each update blends between
 * two stored colours by the eased progress and applies the result to both elements.
 */
#include "Utils/Tween/FadeOutTween.h"

#include "Utils/Tween/FadeColor.h"

namespace Utils::Tween {

FadeOutTween::FadeOutTween(Runtime::Ref<Runtime::SceneObject> sceneObject, float duration)
    : FadeOutTween(sceneObject, Runtime::Color::White(), 0, duration) {}

FadeOutTween::FadeOutTween(Runtime::Ref<Runtime::SceneObject> sceneObject,
                           const Runtime::Color& color, float duration)
    : FadeOutTween(sceneObject, color, 0, duration) {}

FadeOutTween::FadeOutTween(Runtime::Ref<Runtime::SceneObject> sceneObject,
                           const Runtime::Color& color, float endAlpha, float duration)
    : DurationTween(duration),
      image(FadeColor::FindImage(sceneObject)),
      text(FadeColor::FindText(sceneObject)),
      alpha(endAlpha) {
    // Needs alpha, which the initialiser list has already set, to build the end colour.
    SetColors(color);
}

// Calling this while the tween runs keeps its progress; the next update blends between the new
// colours.
void FadeOutTween::SetColors(const Runtime::Color& color) {
    startColor = color;
    endColor = FadeColor::WithAlpha(color, alpha);
}

void FadeOutTween::Update(float delta) {
    DurationTween::Update(delta);
    FadeColor::Apply(image, text, FadeColor::Blend(startColor, endColor, Progress()));
}

}  // namespace Utils::Tween
