// The saved game's root record: the numbers the game scene's systems contribute
// (score, tiles placed, the Classic stock, the Blitz clock, whether it may be continued)
// and the board and camera records. Members keep the order of the saved file; a system
// absent from the mode leaves its member at the default.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "Data/CameraData.h"
#include "Data/GridData.h"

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

    // A Data::RecordError when the board cannot be rebuilt (see GridData::Check).
    void Check() const {
        if (gridData) gridData->Check();
    }

    static constexpr std::string_view RecordName = "Data.GameData";
    template <typename Self, typename Visitor>
    static void Members(Self& self, Visitor& visit) {
        visit("score", self.score);
        visit("cellsCount", self.cellsCount);
        visit("cellsLeft", self.cellsLeft);
        visit("timeLeft", self.timeLeft);
        visit("canContinue", self.canContinue);
        visit("gridData", self.gridData);
        visit("cameraData", self.cameraData);
    }
};

}  // namespace Data
