#include "Runtime/GameServices/GameServices.h"

#include "Runtime/GameServices/LocalGameServicesClient.h"

namespace Runtime::GameServices {
namespace {

std::unique_ptr<GameServicesClient>& Installed() {
    static std::unique_ptr<GameServicesClient> client;
    return client;
}

}  // namespace

GameServicesClient& Client() {
    if (!Installed()) Installed() = std::make_unique<LocalGameServicesClient>();
    return *Installed();
}

void Install(std::unique_ptr<GameServicesClient> client) { Installed() = std::move(client); }

}  // namespace Runtime::GameServices
