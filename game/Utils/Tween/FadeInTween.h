// Fades the image and/or text element of a scene object in: its colour's alpha runs from
// startAlpha (0) to endAlpha (1), linearly. Elements destroyed meanwhile are skipped; the
// tween still runs to its end.
//   Tween::Add(Tween::FadeInTween(label, Color{1, 0.8f, 0.2f, 1}, 0.3f));
#pragma once

#include "Runtime/Core/Math.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/UI/Image.h"
#include "Runtime/UI/Text.h"
#include "Utils/Tween/DurationTween.h"

namespace Utils::Tween {

class FadeInTween : public DurationTween {
public:
    // White, alpha 0 to 1.
    FadeInTween(Runtime::Ref<Runtime::SceneObject> sceneObject, float duration);
    // `color`'s red, green and blue, alpha 0 to 1.
    FadeInTween(Runtime::Ref<Runtime::SceneObject> sceneObject, const Runtime::Color& color,
                float duration);
    // Alpha 0 to endAlpha.
    FadeInTween(Runtime::Ref<Runtime::SceneObject> sceneObject, const Runtime::Color& color,
                float endAlpha, float duration);
    FadeInTween(Runtime::Ref<Runtime::SceneObject> sceneObject, const Runtime::Color& color,
                float startAlpha, float endAlpha, float duration);

    // Takes `color`'s red, green and blue for both ends; the alphas stay.
    void SetColors(const Runtime::Color& color);

    void Update(float delta) override;

private:
    Runtime::Ref<Runtime::Image> image;
    Runtime::Ref<Runtime::Text> text;
    float startAlpha = 0;
    float endAlpha = 1;
    Runtime::Color startColor;
    Runtime::Color endColor;
};

}  // namespace Utils::Tween
