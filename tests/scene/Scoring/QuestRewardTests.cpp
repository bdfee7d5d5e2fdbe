// The modes' rewards for a completed quest: tiles for the Classic stock, seconds for the
// Blitz clock.
#include <gtest/gtest.h>

#include "Systems/CellsProviderSystem/Blitz/BlitzCellsProvider.h"
#include "Systems/CellsProviderSystem/Classic/ClassicCellsProvider.h"
#include "Systems/QuestRewardSystem/BlitzQuestRewardSystem.h"
#include "Systems/QuestRewardSystem/ClassicQuestRewardSystem.h"
#include "support/ScoringScene.h"

using Data::Point;
using Scoring::Sections;

namespace {

// Builds a scene in which both reward systems listen at once, each wired by hand to its own
// provider, so a single completed quest can pay into the Classic stock and the Blitz clock. Tests
// call Start() first, then complete a real quest through placement and read the change from the
// provider. The last test skips placement and calls ApplyReward directly, after taking the
// provider reference away.
class QuestRewardTest : public Scoring::ScoringScene {
protected:
    void AddSystems(Runtime::SceneObject& systems) override {
        // The providers only keep the stock and the clock here; they are not started.
        Runtime::SceneObject& supplies = Create("Supplies");
        // Switched off before the providers are added, so they join an object that is already
        // inactive.
        supplies.SetActive(false);
        classic = &supplies.AddComponent<ClassicCellsProvider>();
        blitz = &supplies.AddComponent<BlitzCellsProvider>();
        classicRewards =
            &Create("ClassicQuestRewardSystem", &systems).AddComponent<ClassicQuestRewardSystem>();
        classicRewards->classicCellsProvider = classic;
        blitzRewards =
            &Create("BlitzQuestRewardSystem", &systems).AddComponent<BlitzQuestRewardSystem>();
        blitzRewards->blitzCellsProvider = blitz;
    }

    // Completes a quest of `descriptor` by placing it among six forest tiles.
    void CompleteQuest(std::shared_ptr<const QuestDescriptor> descriptor, Point at) {
        // The ring goes down first, so the quest tile's own placement completes the quest.
        for (const Point& direction : CellSection::Directions())
            Place(at + direction, Sections(6, &s.forest));
        Quest& quest = QuestOf(Place(at, Sections(6, &s.forest), std::move(descriptor)));
        ASSERT_EQ(quest.State(), QuestState::Completed);
    }

    ClassicCellsProvider* classic = nullptr;
    BlitzCellsProvider* blitz = nullptr;
    ClassicQuestRewardSystem* classicRewards = nullptr;
    BlitzQuestRewardSystem* blitzRewards = nullptr;
};

TEST_F(QuestRewardTest, AClassicQuestAddsItsRewardToTheStockAtOnce) {
    Start();
    classic->cellsLeft = 1;
    std::vector<std::int32_t> reported;
    classic->OnCellsCountChange.Subscribe([&](std::int32_t left) { reported.push_back(left); });
    CompleteQuest(Descriptor("Small", s.forest, 1, 3), {0, 0});
    EXPECT_EQ(classic->CellsLeft(), 4);
    // Adding to the stock raises no event; subscribers hear of it only through
    // NotifyCellsCountChange, which passes the new total (1 + 3 = 4), not the difference.
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(log.Contains("Rewarded player with 3 cells"));
    classic->NotifyCellsCountChange();
    EXPECT_EQ(reported, std::vector<std::int32_t>{4});
}

TEST_F(QuestRewardTest, ABlitzQuestAddsTheAuthoredSecondsWhateverItsDescriptor) {
    Start();
    const float before = blitz->TimeLeft();
    CompleteQuest(Descriptor("Small", s.forest, 1, 3), {0, 0});
    EXPECT_FLOAT_EQ(blitz->TimeLeft(), before + 10);
    // The field is read for each reward, so the second quest adds 25 to the earlier 10, making 35;
    // the descriptor's 7 plays no part.
    blitzRewards->timeReward = 25;
    // Far enough from the first quest that the two rings of tiles do not touch.
    CompleteQuest(Descriptor("Other", s.forest, 1, 7), {10, 0});
    EXPECT_FLOAT_EQ(blitz->TimeLeft(), before + 35);
    EXPECT_EQ(blitzRewards->MakeReward(*Descriptor("Any", s.farm, 9, 99)).TimeReward(), 25);
}

TEST_F(QuestRewardTest, ARewardSystemWithoutItsSupplyReportsIt) {
    Start();
    classicRewards->classicCellsProvider = nullptr;
    EXPECT_THROW(classicRewards->ApplyReward(ClassicQuestReward(2)), Runtime::EmptyReferenceError);
    blitzRewards->blitzCellsProvider = nullptr;
    EXPECT_THROW(blitzRewards->ApplyReward(BlitzQuestReward(2)), Runtime::EmptyReferenceError);
}

}  // namespace
