/*
 * Holds the one installed client and makes the local one on first need.
 */
#include "Runtime/GameServices/GameServices.h"

namespace Runtime::GameServices {
namespace {

std::unique_ptr<GameServicesClient>& Installed() {
    static std::unique_ptr<GameServicesClient> client;
    return client;
}

}  // namespace

GameServicesClient& Client() {
    if (!Installed()) Installed() = MakeLocalClient();
    return *Installed();
}

// Replacing the client destroys the old one, so references from Client() do not survive it.
void Install(std::unique_ptr<GameServicesClient> client) { Installed() = std::move(client); }

}  // namespace Runtime::GameServices
