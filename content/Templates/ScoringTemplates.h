// The scene content of the score and the quest rewards: the floating score text, the
// reward popup (picture, counter, item spawner and animator) and the flying reward item.
// ContentAssets::Register registers them; they are then found by resource path:
//   spawner.Template = Runtime::ObjectTemplates::Find(Content::ScoringTemplates::ScoreText);
#pragma once

namespace Content {

class ScoringTemplates {
public:
    static constexpr const char* ScoreText = "Prefabs/UI/Score Text";
    static constexpr const char* RewardPopup = "Prefabs/UI/Reward Popup";
    static constexpr const char* RewardItem = "Prefabs/UI/Reward Item";

    static void Register();
};

}  // namespace Content
