// An axis-aligned box by its two corners: a mesh's extent, a collider's place in the world.
//   Runtime::Bounds box{{-1, 0, -1}, {1, 2, 1}};   box.Center(), box.Size()
#pragma once

#include "Runtime/Core/Math.h"

namespace Runtime {

struct Bounds {
    Vector3 min{0};
    Vector3 max{0};
    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
};

}  // namespace Runtime
