/*
 * Loads a rewarded placement, shows it on request and turns the ads client's reports into main
 * thread calls: a start goes to Started, a failed show to OnCancel and a completion to Completed.
 * Initialize picks the placement that ShowAd uses, so it has to run first.
 */
#include "Systems/AdvertisementSystem/RewardedAdSystem.h"

#include "Runtime/Advertising/Advertising.h"
#include "Runtime/Core/Log.h"
#include "Runtime/Core/MainThreadDispatcher.h"
#include "Runtime/Platform/Application.h"

namespace {

namespace Ads = Runtime::Advertising;
using Runtime::Log;

// Runs `action` on the main thread with the system, if it is still there by then.
template <typename Action>
void OnMainThread(const Runtime::Ref<RewardedAdSystem>& self, Action action) {
    // The pointer is fetched when the queued action runs, not when it is queued, so a system
    // destroyed in between is skipped, log lines included.
    Runtime::MainThreadDispatcher::Enqueue([self, action = std::move(action)] {
        if (RewardedAdSystem* system = self.Get()) action(*system);
    });
}

// Gives the analytics value for a final state; null tells Completed to send no event. The returned
// literals live for the whole program, so the pointer can be handed on freely.
const char* CycleOf(Ads::ShowCompletionState state) {
    switch (state) {
        case Ads::ShowCompletionState::Skipped:
            return "Skipped";
        case Ads::ShowCompletionState::Completed:
            return "Completed";
        case Ads::ShowCompletionState::Unknown:
            break;
    }
    return nullptr;
}

}  // namespace

void RewardedAdSystem::Initialize() {
    const bool iPhone = Runtime::Application::RunningPlatform() == Runtime::PlatformKind::IPhone;
    adUnitId = iPhone ? iosAdUnitId : androidAdUnitId;

    // These callbacks capture no system, so the result of loading is logged even if the system has
    // gone by then.
    Ads::LoadListener listener;
    listener.onLoaded = [](const std::string&) {
        Runtime::MainThreadDispatcher::Enqueue([] { Log::Info("The ad successfully loads"); });
    };
    listener.onFailed = [](const std::string& placement, Ads::LoadError error,
                           const std::string& message) {
        // Copies the texts, because the references need not outlive the callback.
        Runtime::MainThreadDispatcher::Enqueue([=] {
            Log::Error("Error loading Ad Unit " + placement + ": " + Ads::ErrorName(error) + " - " +
                       message);
        });
    };
    Ads::Client().Load(adUnitId, std::move(listener));
}

void RewardedAdSystem::ShowAd() {
    const Runtime::Ref<RewardedAdSystem> self(this);
    Ads::ShowListener listener;
    listener.onStart = [self](const std::string&) {
        OnMainThread(self, [](RewardedAdSystem& system) { system.Started(); });
    };
    listener.onClick = [self](const std::string& placement) {
        OnMainThread(self, [placement](RewardedAdSystem&) {
            Log::Info("Rewarded ad clicked: {0}", placement);
        });
    };
    listener.onFailed = [self](const std::string& placement, Ads::ShowError error,
                               const std::string& message) {
        OnMainThread(self, [=](RewardedAdSystem& system) {
            Log::Error("Error showing Ad Unit " + placement + ": " + Ads::ErrorName(error) + " - " +
                       message);
            // A failed show ends like a declined offer, so whoever waits for the video gets an
            // answer through onCancel.
            system.OnCancel();
        });
    };
    listener.onComplete = [self](const std::string& placement, Ads::ShowCompletionState state) {
        OnMainThread(self, [=](RewardedAdSystem& system) {
            system.Completed(placement, Ads::StateName(state), CycleOf(state));
        });
    };
    Ads::Client().Show(adUnitId, std::move(listener));
}

void RewardedAdSystem::Started() {
    analyticsStatus = Runtime::Analytics::CustomEvent("RewardedAds", {{"Cycle", "Started"}});
    Log::Info("Rewarded ad was started with analytics status: {0}",
              Runtime::ResultName(analyticsStatus));
}

void RewardedAdSystem::Completed(const std::string& placement, const std::string& state,
                                 const char* cycle) {
    Log::Info("Rewarded ad completed state:{0} {1}", state, placement);
    // Without a cycle the status keeps its earlier value, so the log line below then repeats the
    // result of the last event sent, or the initial Ok.
    if (cycle) analyticsStatus = Runtime::Analytics::CustomEvent("RewardedAds", {{"Cycle", cycle}});
    Log::Info("Rewarded ad was shown completely with analytics status: {0}",
              Runtime::ResultName(analyticsStatus));
    onSubmit.Invoke();
}
