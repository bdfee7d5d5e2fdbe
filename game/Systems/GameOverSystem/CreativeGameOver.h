// The Creative game-over rule: the game ends when the placements left are reported at 0 or
// less, which happens after a placement (skipping a tile uses none).
#pragma once

#include <cstdint>

#include "Runtime/Scene/Object.h"
#include "Systems/CellsProviderSystem/Creative/CreativeCellsProvider.h"
#include "Systems/GameOverSystem/GameOverRule.h"

class CreativeGameOver : public GameOverRule<CreativeCellsProvider, std::int32_t> {
public:
    // Authored.
    Runtime::Ref<CreativeCellsProvider> creativeCellsProvider;

protected:
    CreativeCellsProvider* WatchedProvider() const override;
    Runtime::Event<std::int32_t>& Reports(CreativeCellsProvider& provider) override;
};
