/*
 * Turns a view-projection matrix into six planes whose normals point into the view. Sight measures
 * a box's centre against each plane and stops at the first one it lies wholly beyond. Transform
 * supplies world boxes for that test from local ones.
 */
#include "glfw_gl/Frustum.h"

#include <cmath>

namespace Backends {

Frustum::Frustum(const Runtime::Matrix4& m) {
    // Rows of the matrix (glm stores columns): each plane is the last row plus or minus one
    // of the others.
    auto row = [&](int i) { return Runtime::Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const Runtime::Vector4 w = row(3);
    for (int i = 0; i < 3; ++i) {
        planes[2 * i] = w + row(i);
        planes[2 * i + 1] = w - row(i);
    }
    for (Runtime::Vector4& plane : planes) plane /= glm::length(Runtime::Vector3(plane));
}

Frustum::Seen Frustum::Sight(const Runtime::Bounds& box) const {
    const Runtime::Vector3 center = box.Center();
    const Runtime::Vector3 half = box.Size() * 0.5f;
    Seen seen = Seen::Whole;
    for (const Runtime::Vector4& plane : planes) {
        const Runtime::Vector3 normal(plane);
        // Half the box's width along the normal: half (1, 2, 3) on normal (1, 0, 0) gives 1, so a
        // side of -1.5 is out, 0.5 crosses and 2 is inside.
        const float reach = glm::dot(half, glm::abs(normal));
        const float side = glm::dot(normal, center) + plane.w;
        if (side < -reach) return Seen::None;
        if (side < reach) seen = Seen::Part;
    }
    return seen;
}

Runtime::Bounds Frustum::Transform(const Runtime::Bounds& local, const Runtime::Matrix4& matrix) {
    const Runtime::Vector3 center = Runtime::Vector3(matrix * Runtime::Vector4(local.Center(), 1));
    const Runtime::Vector3 half = local.Size() * 0.5f;
    const glm::mat3 linear(matrix);
    // Absolute columns keep a turned box covered: half sizes of 0.5 in a plane grow to about 0.71
    // at 45 degrees.
    const Runtime::Vector3 extent =
        glm::abs(linear[0]) * half.x + glm::abs(linear[1]) * half.y + glm::abs(linear[2]) * half.z;
    return {center - extent, center + extent};
}

}  // namespace Backends
