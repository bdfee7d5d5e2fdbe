/*
 * Hands GameOverRule the authored provider and its count event; with no provider set, Initialize
 * throws.
 */
#include "Systems/GameOverSystem/ClassicGameOver.h"

ClassicCellsProvider* ClassicGameOver::WatchedProvider() const {
    return classicCellsProvider.Get();
}

Runtime::Event<std::int32_t>& ClassicGameOver::Reports(ClassicCellsProvider& provider) {
    return provider.OnCellsCountChange;
}
