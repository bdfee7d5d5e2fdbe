// The interface's warm palette, shared by the templates and scenes that author it: cream
// cards, their dark ink, the rim that keeps letters readable over sky and board, and the
// grass green of a tile (the board's own base colour), and the warm red of the board's roofs
// for the buttons that leave or start over.
//   card.color = Content::InterfacePalette::Cream;
#pragma once

#include "Runtime/Core/Math.h"

namespace Content::InterfacePalette {

inline constexpr Runtime::Color Cream{1.0f, 0.96f, 0.88f, 0.94f};
inline constexpr Runtime::Color Ink{0.36f, 0.24f, 0.15f, 1};
inline constexpr Runtime::Color Rim{0.3f, 0.2f, 0.12f, 0.9f};
inline constexpr Runtime::Color Grass{0.56f, 0.73f, 0.44f, 1};
inline constexpr Runtime::Color Roof{0.79f, 0.35f, 0.16f, 1};

}  // namespace Content::InterfacePalette
