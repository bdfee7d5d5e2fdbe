// An interface image: a tint colour over a named picture (drawn by code by the renderer).
#pragma once

#include <string>

#include "Runtime/Component.h"
#include "Runtime/Math.h"

namespace Runtime {

class Image : public Component {
public:
    Color color = Color::White();
    std::string picture;
};

}  // namespace Runtime
