// The Blitz game-over rule: the game ends when the clock reports 0 whole seconds left,
// which it does in the first frame with less than one second on it.
#pragma once

#include "Runtime/Scene/Object.h"
#include "Systems/CellsProviderSystem/Blitz/BlitzCellsProvider.h"
#include "Systems/GameOverSystem/GameOverRule.h"

class BlitzGameOver : public GameOverRule<BlitzCellsProvider, float> {
public:
    // Authored.
    Runtime::Ref<BlitzCellsProvider> blitzCellsProvider;

protected:
    BlitzCellsProvider* WatchedProvider() const override;
    Runtime::Event<float>& Reports(BlitzCellsProvider& provider) override;
};
