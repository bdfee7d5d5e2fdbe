// Fades the image and/or text element of a scene object out: from a colour (with its own
// alpha, white by default) to the same colour at `alpha` (0 by default), linearly.
// Elements destroyed meanwhile are skipped; the tween still runs to its end.
//   Tween::Add(Tween::FadeOutTween(label, 0.5f));
#pragma once

#include "Runtime/Core/Math.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/UI/Image.h"
#include "Runtime/UI/Text.h"
#include "Utils/Tween/DurationTween.h"

namespace Utils::Tween {

class FadeOutTween : public DurationTween {
public:
    // White, alpha 1 to 0.
    FadeOutTween(Runtime::Ref<Runtime::SceneObject> sceneObject, float duration);
    // From `color` to alpha 0.
    FadeOutTween(Runtime::Ref<Runtime::SceneObject> sceneObject, const Runtime::Color& color,
                 float duration);
    // From `color` to alpha endAlpha.
    FadeOutTween(Runtime::Ref<Runtime::SceneObject> sceneObject, const Runtime::Color& color,
                 float endAlpha, float duration);

    // Starts from `color` (its alpha included) and ends at its red, green and blue with the
    // end alpha.
    void SetColors(const Runtime::Color& color);

    void Update(float delta) override;

private:
    Runtime::Ref<Runtime::Image> image;
    Runtime::Ref<Runtime::Text> text;
    float alpha = 0;
    Runtime::Color startColor;
    Runtime::Color endColor;
};

}  // namespace Utils::Tween
