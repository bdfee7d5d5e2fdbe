/*
 * Supplies the provider and count event that GameOverRule subscribes to and later unsubscribes
 * from.
 */
#include "Systems/GameOverSystem/CreativeGameOver.h"

CreativeCellsProvider* CreativeGameOver::WatchedProvider() const {
    return creativeCellsProvider.Get();
}

Runtime::Event<std::int32_t>& CreativeGameOver::Reports(CreativeCellsProvider& provider) {
    return provider.OnCellsCountChange;
}
