// Implemented by whatever belongs to one game mode and can say which.
#pragma once

#include "Definitions/GameMode.h"

namespace Services {

class IHasGameMode {
public:
    virtual ~IHasGameMode() = default;
    virtual GameModePtr GameMode() const = 0;
};

}  // namespace Services
