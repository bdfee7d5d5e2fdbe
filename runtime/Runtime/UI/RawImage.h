// An interface element that shows a texture as it is (no sprite slicing): the texture's
// name, a tint colour and the part of the texture shown, in 0..1 texture coordinates.
//
//   auto& flag = node.AddComponent<Runtime::RawImage>();  flag.texture = "Flags/English";
#pragma once

#include <string>

#include "Runtime/Core/Math.h"
#include "Runtime/Scene/Component.h"

namespace Runtime {

// A rectangle in texture coordinates: origin bottom-left, the whole texture is (0, 0, 1, 1).
struct TextureRect {
    float x = 0, y = 0, width = 1, height = 1;
    bool operator==(const TextureRect&) const = default;
};

class RawImage : public Component {
public:
    std::string texture;
    Color color = Color::White();
    TextureRect uvRect;
};

}  // namespace Runtime
