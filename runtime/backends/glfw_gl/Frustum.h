// The six planes of a camera's view volume, taken from its view-projection matrix, and the
// test of a box against them: what lies wholly outside one plane is not drawn.
//   Frustum view(projection * worldToCamera);   if (view.Sees(bounds)) ...
#pragma once

#include <array>

#include "Runtime/Core/Math.h"
#include "Runtime/Rendering/Mesh.h"

namespace Backends {

class Frustum {
public:
    explicit Frustum(const Runtime::Matrix4& viewProjection);
    enum class Seen { None, Part, Whole };
    // How much of the box lies in view (Part: it may cross the edge of the view).
    Seen Sight(const Runtime::Bounds& box) const;
    // Whether any part of the box may be in view.
    bool Sees(const Runtime::Bounds& box) const { return Sight(box) != Seen::None; }
    // The world box around a local box moved by `matrix`.
    static Runtime::Bounds Transform(const Runtime::Bounds& local, const Runtime::Matrix4& matrix);

private:
    std::array<Runtime::Vector4, 6> planes;
};

}  // namespace Backends
