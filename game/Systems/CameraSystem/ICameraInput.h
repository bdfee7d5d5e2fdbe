// What a camera input component (touches, keys and wheel) reports to its handlers, the
// camera systems: a pan, a tap, a pinch and a twist of two fingers (their positions now
// and one frame earlier, on the ground plane), and a zoom step.
//   touchInput.AddHandler(this);   // this: an ICameraInput
#pragma once

#include "Runtime/Core/Math.h"

class ICameraInput {
public:
    virtual ~ICameraInput() = default;
    virtual void OnMove(const Runtime::Vector3& pos) = 0;
    virtual void OnTap(const Runtime::Vector3& pos) = 0;
    virtual void OnPinch(const Runtime::Vector3& pos1, const Runtime::Vector3& pos2,
                         const Runtime::Vector3& pos1B, const Runtime::Vector3& pos2B) = 0;
    virtual void OnRotate(const Runtime::Vector3& pos1, const Runtime::Vector3& pos2,
                          const Runtime::Vector3& pos1B, const Runtime::Vector3& pos2B,
                          const Runtime::Plane& plane) = 0;
    virtual void OnZoom(float ratio) = 0;
};
