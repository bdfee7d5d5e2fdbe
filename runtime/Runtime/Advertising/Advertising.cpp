/*
 * Holds the current client in a function-local static that is filled on first use. Install
 * destroys the client it replaces, so a reference taken from Client() must not be kept across it.
 */
#include "Runtime/Advertising/Advertising.h"

#include "Runtime/Advertising/LocalAdvertisingClient.h"

namespace Runtime::Advertising {
namespace {

std::unique_ptr<AdvertisingClient>& Installed() {
    static std::unique_ptr<AdvertisingClient> client;
    return client;
}

}  // namespace

AdvertisingClient& Client() {
    if (!Installed()) Installed() = std::make_unique<LocalAdvertisingClient>();
    return *Installed();
}

void Install(std::unique_ptr<AdvertisingClient> client) { Installed() = std::move(client); }

}  // namespace Runtime::Advertising
