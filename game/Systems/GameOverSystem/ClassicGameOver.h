// The Classic game-over rule: the game ends when the Classic stock is reported at 0 or less,
// which happens after a placement and the quest rewards it earned.
#pragma once

#include <cstdint>

#include "Runtime/Scene/Object.h"
#include "Systems/CellsProviderSystem/Classic/ClassicCellsProvider.h"
#include "Systems/GameOverSystem/GameOverRule.h"

class ClassicGameOver : public GameOverRule<ClassicCellsProvider, std::int32_t> {
public:
    // Authored.
    Runtime::Ref<ClassicCellsProvider> classicCellsProvider;

protected:
    ClassicCellsProvider* WatchedProvider() const override;
    Runtime::Event<std::int32_t>& Reports(ClassicCellsProvider& provider) override;
};
