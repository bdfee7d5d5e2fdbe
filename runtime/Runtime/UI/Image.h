// An interface image: a tint colour over a named picture (drawn by code by the renderer),
// optionally through a material whose properties its shader reads.
#pragma once

#include <memory>
#include <string>

#include "Runtime/Core/Math.h"
#include "Runtime/Rendering/Material.h"
#include "Runtime/Scene/Component.h"

namespace Runtime {

class Image : public Component {
public:
    Color color = Color::White();
    std::string picture;
    std::shared_ptr<Material> material;
};

}  // namespace Runtime
