// The content of the score and rewards: the floating score text, the reward popup with
// its picture and counter, and the shipped flying reward item.
#include "ContentAssets.h"
#include "Definitions/Reward.h"
#include "Entities/Reward/RewardAnimator.h"
#include "Runtime/Resources/Resources.h"
#include "Runtime/UI/Text.h"
#include "Systems/QuestRewardSystem/RewardSpawner.h"
#include "Systems/ScoreSystem/ScoreAddedIndicator.h"
#include "Templates/ScoringTemplates.h"
#include "support/SceneTest.h"

using Content::ScoringTemplates;
using Runtime::ObjectTemplates;

namespace {

class ScoringTemplatesTest : public SceneTest {
protected:
    // The templates and the reward item are looked up by path in the tests, so the content is
    // registered before each test body runs.
    ScoringTemplatesTest() { Content::ContentAssets::Register(); }
};

TEST_F(ScoringTemplatesTest, TheScoreTextAndTheRewardPopupAreReadyToUse) {
    Runtime::SceneObject& text = ObjectTemplates::Get(ScoringTemplates::ScoreText).Instantiate();
    auto* indicator = text.GetComponent<ScoreAddedIndicator>();
    ASSERT_NE(indicator, nullptr);
    // The indicator must point at the Text on its own object, not merely at some text.
    EXPECT_EQ(indicator->textElement.Get(), text.GetComponent<Runtime::Text>());

    Runtime::SceneObject& popup = ObjectTemplates::Get(ScoringTemplates::RewardPopup).Instantiate();
    auto* spawner = popup.GetComponent<RewardSpawner>();
    ASSERT_NE(spawner, nullptr);
    // Ends the test if either reference is empty, since the label is followed on the next line.
    ASSERT_TRUE(spawner->image && spawner->label);
    // ActiveSelf reads the label object's own switch: the counter starts hidden even though the
    // popup is in use.
    EXPECT_FALSE(spawner->label->Owner().ActiveSelf());
    EXPECT_EQ(spawner->Animator(), popup.GetComponent<RewardAnimator>());

    auto item = Runtime::Resources::Load<Reward>("DataObjects/Reward Items/Flying Tiles");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Amount(), 3);
    // Compares addresses, so the reward must refer to the registered template itself and not to an
    // equal one.
    EXPECT_EQ(item->Template(), ObjectTemplates::Find(ScoringTemplates::RewardItem));
}

}  // namespace
