// An interface image: a tint colour over a named picture of the picture atlas (an empty
// name: plain colour), optionally through a material whose properties its shader reads
// (a "_Progress" fills pictures that fill). A sliced image keeps its picture's border at
// its size, in canvas units, and stretches only the middle.
//   auto& panel = node.AddComponent<Runtime::Image>();
//   panel.picture = "Panels/Panel";  panel.type = Runtime::ImageType::Sliced;
#pragma once

#include <memory>
#include <string>

#include "Runtime/Core/Math.h"
#include "Runtime/Rendering/Material.h"
#include "Runtime/Scene/Component.h"

namespace Runtime {

enum class ImageType { Simple, Sliced };

class Image : public Component {
public:
    Color color = Color::White();
    std::string picture;
    std::shared_ptr<Material> material;
    ImageType type = ImageType::Simple;
};

}  // namespace Runtime
