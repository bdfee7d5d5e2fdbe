// An interface text label: the shown string (UTF-8), its colour, font name and size (in
// canvas units), its alignment inside the element's rectangle, whether long lines wrap at
// the rectangle's width, the spacing between lines and an optional outline. TextLayout
// places its glyphs.
//
//   auto& label = node.AddComponent<Runtime::Text>();
//   label.text = "Счёт: 12";  label.alignment = {HorizontalAlign::Left, VerticalAlign::Top};
#pragma once

#include <string>

#include "Runtime/Core/Math.h"
#include "Runtime/Scene/Component.h"

namespace Runtime {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextAlignment {
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
};

class Text : public Component {
public:
    std::string text;
    Color color = Color::White();
    std::string font = "DejaVuSans";
    float fontSize = 32;
    TextAlignment alignment;
    // Breaks lines at spaces (or inside a word longer than the width) to fit the width;
    // off: lines end only at "\n" and may run past the rectangle.
    bool wrap = true;
    // Multiplies the font's line height.
    float lineSpacing = 1;
    // A rim round every letter, so that text stays readable over the board; transparent:
    // none. Its width is a fraction of the font size.
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0.08f;
};

}  // namespace Runtime
