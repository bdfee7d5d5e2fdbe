// The saved camera record: the running bounds of the landscape that the camera pans in.
#pragma once

#include "Data/ExtremePoints.h"

namespace Data {

class CameraData {
public:
    ExtremePoints extremePoints;
};

}  // namespace Data
