/*
 * Ties the shared rule to the timeout event, whose float values GameOverRule compares with 0.
 */
#include "Systems/GameOverSystem/BlitzGameOver.h"

BlitzCellsProvider* BlitzGameOver::WatchedProvider() const { return blitzCellsProvider.Get(); }

Runtime::Event<float>& BlitzGameOver::Reports(BlitzCellsProvider& provider) {
    return provider.OnTimeoutChange;
}
