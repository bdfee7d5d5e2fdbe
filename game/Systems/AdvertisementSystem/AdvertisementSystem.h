// Initialises the ads facility once per process, with the game identifier of the platform
// (`iosStoreId` on iPhones, `androidStoreId` elsewhere, as decimal text) and `isTestMode`;
// the identifiers are configuration (the game scene reads them from the preferences). The
// facility's reports come back on the main thread; a failure is logged and nothing else.
#pragma once

#include <cstdint>

#include "Core/System.h"
#include "Runtime/Core/Event.h"
#include "Systems/AdvertisementSystem/IAdvertisementSystem.h"

class AdvertisementSystem : public Core::System, public IAdvertisementSystem {
public:
    void Initialize() override;
    Runtime::Event<>& OnAdvertisementLoaded() override { return onAdvertisementLoaded; }

    // Authored.
    bool isTestMode = false;
    std::int32_t androidStoreId = 0;
    std::int32_t iosStoreId = 0;

private:
    Runtime::Event<> onAdvertisementLoaded;
};
