// The player's sign-in to the game services and the two leaderboard queries, for the whole
// process. Load signs in (silently, else with the client's manual sign-in), creates the
// Classic and Blitz queries filtered to the local player, and loads both; each load that
// succeeds is announced with its query, from which the rank views take the player's rank.
//   Services::PlayGamesService::Instance().Load();
#pragma once

#include <functional>
#include <memory>

#include "Core/Service.h"
#include "Runtime/Core/Event.h"
#include "Runtime/GameServices/GameServicesClient.h"

namespace Services {

class PlayGamesService : public Core::Service<PlayGamesService> {
public:
    using Leaderboard = Runtime::GameServices::Leaderboard;

    void Load();
    // Silent sign-in; on any other result than success the manual one.
    void SignInToServices(std::function<void()> callback);
    void ManuallySignIn(std::function<void()> callback);
    void CreateLeaderboards();
    void LoadLeaderboards();

    bool IsSignedIn = false;
    std::shared_ptr<Leaderboard> blitzLeaderboard;
    std::shared_ptr<Leaderboard> classicLeaderboard;
    Runtime::Event<const Leaderboard&> OnBlitzLeaderboardLoaded;
    Runtime::Event<const Leaderboard&> OnClassicLeaderboardLoaded;

    // The client signed in to; the installed one unless set (tests).
    Runtime::GameServices::GameServicesClient& Client() const;
    void SetClient(Runtime::GameServices::GameServicesClient* value) { client = value; }

private:
    friend class Core::Service<PlayGamesService>;
    PlayGamesService() = default;

    std::shared_ptr<Leaderboard> MakeLeaderboard(const char* id,
                                                 const std::vector<std::string>& filter) const;
    void LoadLeaderboard(const std::shared_ptr<Leaderboard>& leaderboard,
                         Runtime::Event<const Leaderboard&>& loaded, const char* failure);

    Runtime::GameServices::GameServicesClient* client = nullptr;
};

}  // namespace Services
