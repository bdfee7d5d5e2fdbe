// The game-services client of the running game. The app installs one (the local client, or
// the online one when a leaderboard server is configured); until then the local client of
// the data directory serves.
//   Runtime::GameServices::Install(std::make_unique<HttpGameServicesClient>(url));
//   Runtime::GameServices::Client().Activate();
#pragma once

#include <memory>

#include "Runtime/GameServices/GameServicesClient.h"

namespace Runtime::GameServices {

GameServicesClient& Client();
// A new client of the platform that needs no server: the SQLite one of the data directory on
// the desktop (LocalGameServicesClient), a data file of the browser's storage on the web
// (defined with it: backends/web/WebLocalGameServicesClient).
std::unique_ptr<GameServicesClient> MakeLocalClient();
// Null puts the default local client back (made on next use).
void Install(std::unique_ptr<GameServicesClient> client);

}  // namespace Runtime::GameServices
