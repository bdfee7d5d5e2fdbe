// The browser's game-services client of a leaderboard server: the leaderboard protocol of
// OnlineGameServicesClient over the browser's fetch (WebLibrary.js). The server must allow
// the page's origin (hexscape-leaderboard --allow-origin); a refused or failed request is a
// failed callback, logged. The credentials file lives in the browser's storage like the
// player's other files. Answers arrive on the main thread, as the browser runs everything there.
//   Runtime::GameServices::Install(
//       std::make_unique<Backends::WebGameServicesClient>("https://scores.example.org"));
#pragma once

#include <string>

#include "Runtime/GameServices/OnlineGameServicesClient.h"

namespace Backends {

class WebGameServicesClient : public Runtime::GameServices::OnlineGameServicesClient {
public:
    explicit WebGameServicesClient(std::string serverUrl);

protected:
    void Send(Request request, Answered answered) override;
};

}  // namespace Backends
