/*
 * Defers a leaderboard page to the main thread, for the screen or else the log.
 */
#include "Runtime/GameServices/GameServicesClient.h"

#include "Runtime/Core/Log.h"
#include "Runtime/Core/MainThreadDispatcher.h"

namespace Runtime::GameServices {

void GameServicesClient::PresentLater(LeaderboardPage page) const {
    // The job owns copies of screen and page, so it can outlive the client and ignores a later
    // SetScreen.
    MainThreadDispatcher::Enqueue([screen = screen, page = std::move(page)] {
        if (screen) {
            screen(page);
            return;
        }
        Log::Info("Leaderboard {0}: {1} entries", page.leaderboardId,
                  static_cast<int>(page.top.size()));
        for (const ScoreEntry& entry : page.top)
            Log::Info("#{0} {1} {2}", entry.rank, entry.playerName, entry.value);
    });
}

}  // namespace Runtime::GameServices
