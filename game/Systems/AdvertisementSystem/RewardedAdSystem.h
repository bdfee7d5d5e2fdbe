// The rewarded video: its placement (`iosAdUnitId` on iPhones, `androidAdUnitId` elsewhere)
// is loaded when the system initialises and shown on ShowAd. Every report of the ads
// facility is handled on the main thread: a start sends the analytics event "RewardedAds"
// with "Cycle" = "Started"; a failed show logs and raises `onCancel`; a completion sends
// "Cycle" = "Skipped" or "Completed" (nothing when undetermined) and then raises `onSubmit`
// whatever the state: a skipped video continues the game too.
#pragma once

#include <string>

#include "Core/System.h"
#include "Runtime/Analytics/Analytics.h"
#include "Runtime/Core/Callbacks.h"
#include "Systems/AdvertisementSystem/IRewardedAddSystem.h"

class RewardedAdSystem : public Core::System, public IRewardedAddSystem {
public:
    void Initialize() override;
    void ShowAd() override;
    void OnCancel() override { onCancel.Invoke(); }

    const std::string& AdUnitId() const { return adUnitId; }

    // Authored.
    std::string androidAdUnitId = "Rewarded_Android";
    std::string iosAdUnitId = "Rewarded_iOS";
    Runtime::Callbacks<> onSubmit;
    Runtime::Callbacks<> onCancel;

private:
    void Started();
    void Completed(const std::string& placement, const std::string& state, const char* cycle);

    std::string adUnitId;
    // The result of the latest analytics event, told with the completion.
    Runtime::AnalyticsResult analyticsStatus = Runtime::AnalyticsResult::Ok;
};
