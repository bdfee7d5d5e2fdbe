// The board camera as the rest of the game drives it: the bounds it pans in, its distance
// from its focus and its pan offsets; zooming, panning, and switching it on and off (the
// tutorial holds the camera still while it teaches).
//   cameraInput->ZoomCamera(1);   // one unit closer
#pragma once

#include "Runtime/Core/Math.h"

namespace Data {
class ExtremePoints;
}

class ICameraInputSystem {
public:
    virtual ~ICameraInputSystem() = default;
    // The bounds of panning; null until the system has initialised or a game was loaded.
    virtual const Data::ExtremePoints* ExtremePoints() const = 0;
    virtual float CameraDistance() const = 0;
    virtual float OffsetX() const = 0;
    virtual float OffsetZ() const = 0;
    // Closer by `ratio` units along the viewing line (negative: farther).
    virtual void ZoomCamera(float ratio) = 0;
    // Pans by pos.x and pos.z world units, cut at the bounds.
    virtual void MoveCamera(const Runtime::Vector3& pos) = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};
