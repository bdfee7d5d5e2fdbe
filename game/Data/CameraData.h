// The saved camera record: the running bounds of the landscape that the camera pans in.
// Written into the saved game by the camera's OnSaving and taken back by its OnLoaded.
#pragma once

#include <string_view>

#include "Data/ExtremePoints.h"

namespace Data {

class CameraData {
public:
    ExtremePoints extremePoints;

    static constexpr std::string_view RecordName = "Data.CameraData";
    template <typename Self, typename Visitor>
    static void Members(Self& self, Visitor& visit) {
        visit("extremePoints", self.extremePoints);
    }
};

}  // namespace Data
