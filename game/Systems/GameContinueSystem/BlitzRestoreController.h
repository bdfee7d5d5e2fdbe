// The Blitz bonus of a continued game: seconds on the clock (30 unless authored). The
// clock itself then restarts at its full time when the continue reaches it.
#pragma once

#include <cstdint>
#include <string>

#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/Object.h"
#include "Systems/CellsProviderSystem/Blitz/BlitzCellsProvider.h"
#include "Systems/GameContinueSystem/IRestoreController.h"

class BlitzRestoreController : public Runtime::Component, public IRestoreController {
public:
    // An unset provider is an empty reference.
    void RestoreGame() override;
    std::int32_t RestoreAmount() const override { return bonusTime; }
    std::string RestoreIcon() const override { return icon; }

    // Authored.
    std::int32_t bonusTime = 30;
    Runtime::Ref<BlitzCellsProvider> cellsProvider;
    std::string icon;
};
