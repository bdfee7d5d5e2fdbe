// Scales a canvas from the resolution its layout was authored for to the screen: put it on
// the canvas root beside the Canvas. Elements are then laid out in reference units and
// InterfaceRect::Rect() gives their rectangles in screen pixels, so that drawing and
// pointer hit tests agree at every window size.
//
//   auto& scaler = canvas.AddComponent<Runtime::CanvasScaler>();   // 1280x720, by height
//   scaler.matchWidthOrHeight = 0;                                  // follow the width instead
//   scaler.keepWithinScreen = true;        // or whichever keeps the whole layout on screen
#pragma once

#include "Runtime/Core/Math.h"
#include "Runtime/Scene/Component.h"

namespace Runtime {

class CanvasScaler : public Component {
public:
    // The screen size the layout was authored for (the default window's).
    Vector2 referenceResolution{1280, 720};
    // 0: the canvas follows the screen's width, 1: its height; between: a blend of the two
    // in logarithmic space, so that a wide and a tall screen of the same area scale alike.
    float matchWidthOrHeight = 1;
    // Whether the canvas follows whichever of the two keeps the whole reference layout on
    // screen (the smaller scale), in place of the blend: a layout authored for a wide
    // window then fits a tall phone screen too.
    bool keepWithinScreen = false;

    // Screen pixels per canvas unit for a screen of this size (1 for a degenerate
    // reference resolution).
    float ScaleFactor(Vector2 screenSize) const;
};

}  // namespace Runtime
