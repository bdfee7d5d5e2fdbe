/*
 * Starts the ads client with the platform's game identifier and passes its reports on to the main
 * thread, where success raises the event and failure is logged.
 */
#include "Systems/AdvertisementSystem/AdvertisementSystem.h"

#include <string>

#include "Runtime/Advertising/Advertising.h"
#include "Runtime/Core/Log.h"
#include "Runtime/Core/MainThreadDispatcher.h"
#include "Runtime/Platform/Application.h"

void AdvertisementSystem::Initialize() {
    namespace Ads = Runtime::Advertising;
    Ads::AdvertisingClient& client = Ads::Client();
    // Returning here registers no listener, so this call does not lead to onAdvertisementLoaded
    // being raised.
    if (client.IsInitialized()) return;
    const bool iPhone = Runtime::Application::RunningPlatform() == Runtime::PlatformKind::IPhone;
    const std::string gameId = std::to_string(iPhone ? iosStoreId : androidStoreId);

    // The report can arrive after this system is gone, so the callback holds a Ref and tests it on
    // the main thread before raising the event.
    const Runtime::Ref<AdvertisementSystem> self(this);
    Ads::InitializationListener listener;
    listener.onComplete = [self] {
        Runtime::MainThreadDispatcher::Enqueue([self] {
            Runtime::Log::Info("Ads initialization complete.");
            if (self) self->onAdvertisementLoaded.Raise();
        });
    };
    listener.onFailed = [](Ads::InitializationError error, const std::string& message) {
        Runtime::MainThreadDispatcher::Enqueue([error, message] {
            Runtime::Log::Error("Ads initialization failed: {0} - {1}", Ads::ErrorName(error),
                                message);
        });
    };
    client.Initialize(gameId, isTestMode, std::move(listener));
}
