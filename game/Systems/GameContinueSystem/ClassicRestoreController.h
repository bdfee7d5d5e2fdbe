// The Classic bonus of a continued game: more tiles in the stock (15 unless authored),
// written straight into it; the counter shows them at its next report.
#pragma once

#include <cstdint>
#include <string>

#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/Object.h"
#include "Systems/CellsProviderSystem/Classic/ClassicCellsProvider.h"
#include "Systems/GameContinueSystem/IRestoreController.h"

class ClassicRestoreController : public Runtime::Component, public IRestoreController {
public:
    // An unset provider is an empty reference.
    void RestoreGame() override;
    std::int32_t RestoreAmount() const override { return bonusCells; }
    std::string RestoreIcon() const override { return icon; }

    // Authored.
    std::int32_t bonusCells = 15;
    Runtime::Ref<ClassicCellsProvider> cellsProvider;
    std::string icon;
};
