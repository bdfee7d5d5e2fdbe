/*
 * Copies the camera system's bounds into new camera data, which keeps its defaults without them.
 */
#include "Systems/CameraSystem/CameraSerializer.h"

Data::CameraData CameraSerializer::Serialize(const ICameraInputSystem& cameraSystem) const {
    Data::CameraData data;
    if (const Data::ExtremePoints* bounds = cameraSystem.ExtremePoints())
        data.extremePoints = *bounds;
    return data;
}
