/*
 * Turns finger gestures into camera motion: drags and pinches go through the base's MoveCamera and
 * ZoomCamera and so obey their limits, while a twist turns the camera node directly. The base is
 * initialised before the touch handler is added.
 */
#include "Systems/CameraSystem/MobileCameraSystem.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Core/Errors.h"
#include "Runtime/Scene/SceneObject.h"

namespace {

// The angle in degrees from `from` to `to`, signed by the turn about `axis`.
float SignedAngle(const Runtime::Vector3& from, const Runtime::Vector3& to,
                  const Runtime::Vector3& axis) {
    const float lengths = glm::length(from) * glm::length(to);
    // A vector of almost no length has no direction, and dividing by it would fail.
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where acos gives NaN.
    const float cosine = std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f);
    const float angle = glm::degrees(std::acos(cosine));
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -angle : angle;
}

}  // namespace

void MobileCameraSystem::Initialize() {
    CameraInputSystem::Initialize();
    if (!mobileTouchInput) mobileTouchInput = Owner().GetComponent<MobileTouchInput>();
    if (!mobileTouchInput)
        throw Runtime::EmptyReferenceError(ToString() + " has no MobileTouchInput to listen to");
    mobileTouchInput->AddHandler(this);
}

void MobileCameraSystem::OnMove(const Runtime::Vector3& pos) {
    // A zoom scale of 0 (allowed when authored) would divide the drag into NaN.
    if (zoomScale <= 0) return;
    MoveCamera(pos * moveSpeedScale / zoomScale);
}

void MobileCameraSystem::OnPinch(const Runtime::Vector3& pos1, const Runtime::Vector3& pos2,
                                 const Runtime::Vector3& pos1B, const Runtime::Vector3& pos2B) {
    // Fingers 5 apart now and 4 a frame earlier give 1 * 0.8 = 0.8 units closer.
    ZoomCamera((glm::distance(pos1, pos2) - glm::distance(pos1B, pos2B)) * zoomScale);
}

void MobileCameraSystem::OnRotate(const Runtime::Vector3& pos1, const Runtime::Vector3& pos2,
                                  const Runtime::Vector3& pos1B, const Runtime::Vector3& pos2B,
                                  const Runtime::Plane& plane) {
    if (glm::length(plane.normal) < 1e-6f) return;
    // Measured from the current finger line back to the earlier one, so the camera turns against
    // the fingers and the ground appears to follow them.
    const float angle = SignedAngle(pos2 - pos1, pos2B - pos1B, plane.normal);
    const Runtime::Quaternion turn =
        glm::angleAxis(glm::radians(angle), glm::normalize(plane.normal));
    Runtime::SceneObject& node = Camera().Owner();
    // Position and rotation take the same turn about pos1, which keeps that ground point in place
    // on the screen.
    node.SetPosition(pos1 + turn * (node.Position() - pos1));
    node.SetRotation(turn * node.Rotation());
}
