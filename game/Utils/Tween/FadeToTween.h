// Blends the colour of the image and/or text element of a scene object to a target colour,
// linearly, starting from the element's colour at construction (the text's when there are
// both) or from a given colour. Elements destroyed meanwhile are skipped.
//   Tween::Add(Tween::FadeToTween(button, Color{0.5f, 0.5f, 0.5f, 1}, 0.2f));
#pragma once

#include "Runtime/Core/Math.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/UI/Image.h"
#include "Runtime/UI/Text.h"
#include "Utils/Tween/DurationTween.h"

namespace Utils::Tween {

class FadeToTween : public DurationTween {
public:
    FadeToTween(Runtime::Ref<Runtime::SceneObject> sceneObject, const Runtime::Color& color,
                float duration);
    FadeToTween(Runtime::Ref<Runtime::SceneObject> sceneObject, const Runtime::Color& startColor,
                const Runtime::Color& endColor, float duration);

    void Update(float delta) override;

private:
    Runtime::Ref<Runtime::Image> _image;
    Runtime::Color targetColor;
    Runtime::Color startColor;
    Runtime::Ref<Runtime::Text> _text;
};

}  // namespace Utils::Tween
