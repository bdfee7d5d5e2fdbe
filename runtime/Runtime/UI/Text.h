// An interface text label: the shown string, its colour, font name and size.
#pragma once

#include <string>

#include "Runtime/Core/Math.h"
#include "Runtime/Scene/Component.h"

namespace Runtime {

class Text : public Component {
public:
    std::string text;
    Color color = Color::White();
    std::string font = "DejaVuSans";
    float fontSize = 32;
};

}  // namespace Runtime
