/*
 * Chooses the game-services client of the run and, for a leaderboard run, drives that client from
 * a plain loop. ShowLeaderboard works with whatever client is installed, so InstallGameServices
 * comes first. It starts a request, then runs the main-thread queue until a callback sets a flag
 * or the time is up.
 */
#include "GameServicesSetup.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "Config/GPGSIds.h"
#include "Runtime/Core/MainThreadDispatcher.h"
#include "Runtime/GameServices/GameServices.h"
#include "Runtime/GameServices/HttpGameServicesClient.h"
#include "Runtime/GameServices/LeaderboardProtocol.h"
#include "Runtime/GameServices/LocalGameServicesClient.h"
#include "Runtime/Storage/Preferences.h"

namespace App {

// A URL passed in hides the preference even when it is not a server URL. Such a text selects the
// local client, and so does a preference that is not one.
void InstallGameServices(const std::optional<std::string>& serverUrl) {
    const std::string url =
        serverUrl ? *serverUrl
                  : Runtime::Preferences::Current().GetString(LeaderboardServerPreference);
    if (Runtime::GameServices::LeaderboardProtocol::IsServerUrl(url))
        Runtime::GameServices::Install(
            std::make_unique<Runtime::GameServices::HttpGameServicesClient>(url));
    else
        Runtime::GameServices::Install(
            std::make_unique<Runtime::GameServices::LocalGameServicesClient>());
}

int ShowLeaderboard(const std::string& mode) {
    auto& client = Runtime::GameServices::Client();
    bool shown = false;
    client.SetScreen([&](const Runtime::GameServices::LeaderboardPage& page) {
        std::printf("Leaderboard %s\n", page.leaderboardId.c_str());
        for (const auto& entry : page.top)
            std::printf("%4d. %-32s %lld\n", entry.rank, entry.playerName.c_str(),
                        static_cast<long long>(entry.value));
        if (page.top.empty()) std::printf("  (no scores yet)\n");
        // A rank of -1 marks a player without a place in the ranking.
        if (page.localUser && page.localUser->rank != -1)
            std::printf("Your rank: %d (%lld)\n", page.localUser->rank,
                        static_cast<long long>(page.localUser->value));
        else
            std::printf("Your rank: none yet\n");
        std::fflush(stdout);
        shown = true;
    });

    // The client answers on the main thread: wait for it, for a bounded time.
    const auto waitFor = [](const bool& done) {
        // done is a reference, so the loop sees what a callback changes. Answers queued for the
        // main thread run inside RunPending; without that call the wait would use up its 15
        // seconds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!done && std::chrono::steady_clock::now() < deadline) {
            Runtime::MainThreadDispatcher::RunPending();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    };
    using Runtime::GameServices::SignInStatus;
    bool finished = false;
    bool signedIn = false;
    client.Activate();
    client.SignInSilently([&](SignInStatus status) {
        if (status == SignInStatus::Success) {
            finished = signedIn = true;
            return;
        }
        // finished stays false until this second attempt answers, so one wait covers both.
        client.SignInManually([&](SignInStatus manual) {
            signedIn = manual == SignInStatus::Success;
            finished = true;
        });
    });
    waitFor(finished);
    if (!signedIn) {
        std::fprintf(stderr, "Could not sign in to the game services\n");
        return 1;
    }
    // A mode other than "blitz" shows the classic board.
    client.ShowLeaderboardUI(mode == "blitz" ? Config::GPGSIds::leaderboard_blitz
                                             : Config::GPGSIds::leaderboard_classic);
    waitFor(shown);
    if (!shown) {
        std::fprintf(stderr, "Could not load the leaderboard\n");
        return 1;
    }
    return 0;
}

}  // namespace App
