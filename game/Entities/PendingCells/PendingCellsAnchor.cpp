/*
 * Recomputes the strip's place, tilt and scale from the camera on its parent node every late
 * frame, so that a changed view or aspect takes effect at once. Without a parent that has a
 * camera, the node is left as it is.
 */
#include "Entities/PendingCells/PendingCellsAnchor.h"

#include <algorithm>

#include "Runtime/Rendering/Camera.h"
#include "Runtime/Scene/SceneObject.h"

void PendingCellsAnchor::LateUpdate() {
    Runtime::SceneObject* parent = Owner().Parent();
    auto* camera = parent ? parent->GetComponent<Runtime::Camera>() : nullptr;
    if (!camera) return;
    const Runtime::Vector3 place = parent->InverseTransformPoint(
        camera->ViewportToWorldPoint(Runtime::Vector3(viewportPoint.x, viewportPoint.y, depth)));
    Owner().SetLocalPosition(place);
    Owner().SetLocalRotation(Runtime::EulerToQuaternion(Runtime::Vector3(tilt, 0, 0)));
    Owner().SetLocalScale(Runtime::Vector3(ScaleFor(camera->Aspect())));
}

float PendingCellsAnchor::ScaleFor(float aspect) const {
    // A view without a size (or an authored width of 0) keeps the full scale.
    if (!(aspect > 0) || !(fullSizeAspect > 0)) return scale;
    // With fullSizeAspect 1 and scale 0.5, an aspect of 0.6 gives 0.3, while an aspect of 2 stays
    // at 0.5.
    return scale * std::min(1.0f, aspect / fullSizeAspect);
}
