// Continues an ended game: grants the mode's bonus through the restore controllers found
// on the direct children of its own object (each child's first one; children of other
// modes are gone by then, so only the current mode's is found), tells every
// IGameContinueListener, then brings the free slots back.
#pragma once

#include <vector>

#include "Core/Dependency.h"
#include "Core/System.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Systems/GameContinueSystem/IGameContinueSystem.h"
#include "Systems/GameContinueSystem/IRestoreController.h"

class GameContinueSystem : public Core::System, public IGameContinueSystem {
public:
    void Initialize() override;
    void RestoreGame() override;

    const std::vector<IRestoreController*>& RestoreControllers() const {
        return restoreControllers;
    }

private:
    Core::Dependency<ICellPlaceSystem> cellPlaceSystem{this};
    std::vector<IRestoreController*> restoreControllers;
};
