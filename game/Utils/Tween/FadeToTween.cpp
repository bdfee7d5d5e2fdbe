/*
 * Finds the image and text at construction, fixes the two end colours there, and on each update
 * applies their blend at the current progress to both elements.
 */
#include "Utils/Tween/FadeToTween.h"

#include "Utils/Tween/FadeColor.h"

namespace Utils::Tween {

FadeToTween::FadeToTween(Runtime::Ref<Runtime::SceneObject> sceneObject,
                         const Runtime::Color& color, float duration)
    : FadeToTween(sceneObject, color, color, duration) {
    // Without an element there is nothing to read; the start stays the target colour.
    if (_image) startColor = _image->color;
    // Runs after the image's line so the text's colour wins when both exist. The start is read
    // here, not at the first update, so later colour changes are not picked up.
    if (_text) startColor = _text->color;
}

FadeToTween::FadeToTween(Runtime::Ref<Runtime::SceneObject> sceneObject,
                         const Runtime::Color& startColor, const Runtime::Color& endColor,
                         float duration)
    : DurationTween(duration),
      _image(FadeColor::FindImage(sceneObject)),
      targetColor(endColor),
      startColor(startColor),
      _text(FadeColor::FindText(sceneObject)) {}

void FadeToTween::Update(float delta) {
    DurationTween::Update(delta);
    FadeColor::Apply(_image, _text, FadeColor::Blend(startColor, targetColor, Progress()));
}

}  // namespace Utils::Tween
