// What the fade tweens share: finding the image and text element of a scene object, and
// blending a colour and putting it on whichever of the two still exists.
#pragma once

#include <algorithm>

#include "Runtime/Core/Math.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/UI/Image.h"
#include "Runtime/UI/Text.h"

namespace Utils::Tween::FadeColor {

inline Runtime::Ref<Runtime::Image> FindImage(const Runtime::Ref<Runtime::SceneObject>& object) {
    return object ? object->GetComponent<Runtime::Image>() : nullptr;
}

inline Runtime::Ref<Runtime::Text> FindText(const Runtime::Ref<Runtime::SceneObject>& object) {
    return object ? object->GetComponent<Runtime::Text>() : nullptr;
}

// All four channels from `start` towards `end`, the progress clamped to 0..1.
inline Runtime::Color Blend(const Runtime::Color& start, const Runtime::Color& end,
                            float progress) {
    const float p = std::clamp(progress, 0.0f, 1.0f);
    return {start.r + (end.r - start.r) * p, start.g + (end.g - start.g) * p,
            start.b + (end.b - start.b) * p, start.a + (end.a - start.a) * p};
}

inline void Apply(const Runtime::Ref<Runtime::Image>& image,
                  const Runtime::Ref<Runtime::Text>& text, const Runtime::Color& color) {
    if (image) image->color = color;
    if (text) text->color = color;
}

// `color`'s red, green and blue with the given alpha.
inline Runtime::Color WithAlpha(const Runtime::Color& color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

}  // namespace Utils::Tween::FadeColor
