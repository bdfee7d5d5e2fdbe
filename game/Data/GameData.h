// The saved game's root record: the numbers the game scene's systems contribute
// (score, tiles placed, the Classic stock, the Blitz clock, whether it may be continued)
// and the board and camera records. Members keep the order of the saved file.
#pragma once

#include <cstdint>
#include <memory>

#include "Data/CameraData.h"

class GridData;

namespace Data {

class GameData {
public:
    std::uint32_t score = 0;
    std::uint32_t cellsCount = 0;
    std::int32_t cellsLeft = 0;
    std::int32_t timeLeft = 0;
    bool canContinue = false;
    std::shared_ptr<::GridData> gridData;
    std::shared_ptr<CameraData> cameraData;
};

}  // namespace Data
