// Turns the camera system into its part of the saved game: the bounds it pans in.
//   Data::CameraData data = CameraSerializer().Serialize(cameraSystem);
#pragma once

#include "Data/CameraData.h"
#include "Systems/CameraSystem/ICameraInputSystem.h"
#include "Utils/ISerializer.h"

class CameraSerializer : public Utils::ISerializer<ICameraInputSystem, Data::CameraData> {
public:
    // The system's current bounds (default bounds when it has none yet).
    Data::CameraData Serialize(const ICameraInputSystem& cameraSystem) const override;
};
