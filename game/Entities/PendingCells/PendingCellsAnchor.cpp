#include "Entities/PendingCells/PendingCellsAnchor.h"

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
}
