// Real turns of a Classic game (tap a free slot, hold the preview) with the score, the
// quests and the Classic reward in the scene: points per placement, the sixth tile's
// quest completed by its own placement, and the stock refilled before it is reported.
#include <gtest/gtest.h>

#include "Entities/Quest/Quest.h"
#include "Systems/QuestRewardSystem/ClassicQuestRewardSystem.h"
#include "Systems/QuestsSystem/ConnectionCalculator.h"
#include "Systems/QuestsSystem/QuestsSystem.h"
#include "Systems/ScoreSystem/DirectNeighborScoreCalculator.h"
#include "Systems/ScoreSystem/ScoreSystem.h"
#include "support/TurnScene.h"

namespace {

class ScoredTurnTest : public TurnScene {
protected:
    void StartScored() {
        auto reward = std::make_shared<Reward>();
        reward->amount = 3;
        auto descriptor = std::make_shared<QuestDescriptor>();
        descriptor->SetName("Forest Quest");
        descriptor->cellsCount = 3;
        descriptor->cellsReward = reward;
        descriptor->cellSection =
            std::shared_ptr<const CellSection>(&s.forest, [](const CellSection*) {});
        auto type = std::make_shared<CellType>();
        ordinary = {Tile("Forest", All(s.forest), [type](SceneObject& root) {
            root.GetComponent<CellBehaviour>()->SetCellType(type);
            root.AddComponent<Quest>();
        })};
        quests = {Tile("Quest Forest", All(s.forest), [type, descriptor](SceneObject& root) {
            root.GetComponent<CellBehaviour>()->SetCellType(type);
            auto& quest = root.AddComponent<Quest>();
            quest.state = QuestState::Active;
            quest.questDescriptor = descriptor;
        })};
        Start([this] {
            SceneObject* systems = nullptr;
            for (SceneObject* child : engine->Owner().Children())
                if (child->Name() == "Systems") systems = child;
            questsSystem = &Create("QuestsSystem", systems).AddComponent<QuestsSystem>();
            questsSystem->connectionCalculator = std::make_shared<ConnectionCalculator>();
            score = &Create("ScoreSystem", systems).AddComponent<ScoreSystem>();
            score->scoreCalculator = std::make_shared<DirectNeighborScoreCalculator>();
            rewards = &Create("ClassicQuestRewardSystem", systems)
                           .AddComponent<ClassicQuestRewardSystem>();
            rewards->classicCellsProvider = static_cast<ClassicCellsProvider*>(provider);
        });
        classic = static_cast<ClassicCellsProvider*>(provider);
        classic->OnCellsCountChange.Subscribe(
            [this](std::int32_t left) { reported.push_back(left); });
    }
    // One turn as a player plays it: tap the first free slot, hold the preview.
    void PlayTurn() {
        ASSERT_FALSE(SlotPoints().empty());
        TapSlot(SlotPoints().front());
        Hold();
    }

    QuestsSystem* questsSystem = nullptr;
    ScoreSystem* score = nullptr;
    ClassicQuestRewardSystem* rewards = nullptr;
    ClassicCellsProvider* classic = nullptr;
    std::vector<std::int32_t> reported;
};

TEST_F(ScoredTurnTest, TurnsScoreTheirRegionsAndTheSixthTilesQuestRefillsTheStock) {
    StartScored();
    PlaceFirstTile();
    EXPECT_EQ(score->Score(), 10u);
    // Every tile joins the one forest: the n-th earns 10 for itself and 10 per earlier tile.
    std::uint32_t expected = 10;
    for (std::uint32_t n = 2; n <= 5; ++n) {
        PlayTurn();
        expected += 10 + 10 * (n - 1);
        EXPECT_EQ(score->Score(), expected) << n;
    }
    EXPECT_TRUE(questsSystem->Quests().empty());
    EXPECT_EQ(reported.back(), 5);

    PlayTurn();  // the sixth tile carries the quest; its forest already holds five tiles
    ASSERT_EQ(questsSystem->Quests().size(), 1u);
    Quest& quest = *questsSystem->Quests()[0];
    EXPECT_EQ(quest.State(), QuestState::Completed);
    EXPECT_EQ(quest.CellsToConnect(), 3);
    expected += 3 + 10 + 10 * 5;
    EXPECT_EQ(score->Score(), expected);
    EXPECT_TRUE(log.Contains("Rewarded player with 3 cells"));
    EXPECT_EQ(reported.back(), 4 + 3);
    EXPECT_EQ(classic->CellsLeft(), 7);
}

}  // namespace
