// The object templates of the continue offer made in code: the offer dialog (backdrop,
// card, wiggling bonus, countdown bar, watch button) and our own rewarded video, a slow
// flight over a drawn landscape of the game's tiles with a skip button after a moment.
// ContentAssets::Register registers them; they are then found by resource path:
//   auto dialog = Runtime::ObjectTemplates::Find(Content::AdTemplates::ViewAdDialog);
#pragma once

namespace Content {

class AdTemplates {
public:
    static constexpr const char* ViewAdDialog = "Prefabs/UI/View Ad Dialog";
    // The local advertising client's video (LocalAdvertisingClient::DefaultCreative).
    static constexpr const char* RewardedVideo = "Ads/Rewarded Video";

    static void Register();
};

}  // namespace Content
