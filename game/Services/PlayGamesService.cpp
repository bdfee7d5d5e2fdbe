/*
 * Signs the player in and runs two score queries through one client, each step chained in the
 * callback of the step before. Load drives the chain: activate, sign in, build the queries,
 * request their scores; results leave through the two loaded events. IsSignedIn and the two query
 * pointers are the state kept between calls.
 */
#include "Services/PlayGamesService.h"

#include "Config/GPGSIds.h"
#include "Runtime/Core/Log.h"
#include "Runtime/GameServices/GameServices.h"

namespace Services {

using Runtime::GameServices::SignInStatus;

Runtime::GameServices::GameServicesClient& PlayGamesService::Client() const {
    return client ? *client : Runtime::GameServices::Client();
}

void PlayGamesService::Load() {
    Client().Activate();
    // Once signed in, a further Load keeps the existing queries and only requests their scores
    // again.
    if (IsSignedIn) {
        LoadLeaderboards();
        return;
    }
    SignInToServices([this] {
        CreateLeaderboards();
        LoadLeaderboards();
    });
}

void PlayGamesService::SignInToServices(std::function<void()> callback) {
    // The callbacks here and in ManuallySignIn hold a plain `this`, so the service has to outlive
    // a pending sign-in.
    Client().SignInSilently([this, callback = std::move(callback)](SignInStatus status) {
        if (status == SignInStatus::Success) {
            IsSignedIn = true;
            if (callback) callback();
            return;
        }
        ManuallySignIn(callback);
    });
}

void PlayGamesService::ManuallySignIn(std::function<void()> callback) {
    Client().SignInManually([this, callback = std::move(callback)](SignInStatus status) {
        // A failed manual sign-in drops the callback, so Load ends here without queries or events.
        IsSignedIn = status == SignInStatus::Success;
        if (IsSignedIn && callback) callback();
    });
}

std::shared_ptr<PlayGamesService::Leaderboard> PlayGamesService::MakeLeaderboard(
    const char* id, const std::vector<std::string>& filter) const {
    auto leaderboard = Client().CreateLeaderboard();
    leaderboard->id = id;
    leaderboard->userScope = Runtime::GameServices::UserScope::Global;
    leaderboard->userFilter = filter;
    return leaderboard;
}

void PlayGamesService::CreateLeaderboards() {
    // The player id is read now and stays in both queries until they are created again, which is
    // why Load calls this only after sign-in.
    const std::vector<std::string> filter{Client().LocalPlayerId()};
    Runtime::Log::Info("Setting filter value {0}", filter.front());
    blitzLeaderboard = MakeLeaderboard(Config::GPGSIds::leaderboard_blitz, filter);
    classicLeaderboard = MakeLeaderboard(Config::GPGSIds::leaderboard_classic, filter);
}

void PlayGamesService::LoadLeaderboard(const std::shared_ptr<Leaderboard>& leaderboard,
                                       Runtime::Event<const Leaderboard&>& loaded,
                                       const char* failure) {
    // The query is still null when a sign-in ran without CreateLeaderboards.
    if (!leaderboard) return;
    // The captured pointer keeps the query alive until the answer arrives, even if the member is
    // replaced meanwhile. The event is held by reference and must outlive the request.
    Client().LoadScores(leaderboard, [leaderboard, &loaded, failure](bool success) {
        if (!success) {
            Runtime::Log::Error(failure);
            return;
        }
        loaded.Raise(*leaderboard);
    });
}

void PlayGamesService::LoadLeaderboards() {
    LoadLeaderboard(blitzLeaderboard, OnBlitzLeaderboardLoaded, "Could not load blitz leaderboard");
    LoadLeaderboard(classicLeaderboard, OnClassicLeaderboardLoaded,
                    "Could not load classic leaderboard");
}

}  // namespace Services
