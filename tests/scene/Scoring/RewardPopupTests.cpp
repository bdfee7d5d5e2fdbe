// The shown reward of a completed quest: the popup with its counter and rising chimes,
// the flying items, and the localised reward subtitle.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "Entities/Reward/RewardAnimator.h"
#include "Entities/UI/RewardSubTitle.h"
#include "Runtime/Localization/Localization.h"
#include "Runtime/Localization/LocalizedText.h"
#include "Runtime/Rendering/Camera.h"
#include "Runtime/Resources/AssetPaths.h"
#include "Runtime/UI/Canvas.h"
#include "Runtime/UI/Image.h"
#include "Runtime/UI/InterfaceRect.h"
#include "Runtime/UI/Text.h"
#include "Systems/QuestRewardSystem/CellRewardSystem.h"
#include "Systems/QuestRewardSystem/RewardSpawner.h"
#include "Utils/ObjectsPool.h"
#include "support/ScoringScene.h"

using Data::Point;
using Runtime::SceneObject;
using Runtime::Vector3;
using Scoring::Sections;

namespace {

using Pitches = std::vector<std::pair<std::string, float>>;

// Steps a test scene frame by frame and reads back label texts, item objects and recorded sounds.
// The first fixture wires a pool and a reward system into the scoring scene, so a quest tile that
// completes fires questCompleted, which calls SpawnReward and shows a popup that counts down while
// its items fly off. Tests call Start() before touching pool or rewards, because those pointers
// are null until AddSystems has run. The second fixture drives a lone animator with explicit start
// and end points, and its last test turns to the subtitle.
class RewardPopupTest : public Scoring::ScoringScene {
protected:
    RewardPopupTest() {
        SceneObject& camera = Create("Main Camera");
        camera.AddComponent<Runtime::Camera>();
        camera.SetPosition(Vector3(0, 0, -10));
        // Reward() stores this same path in templatePath, so the two strings must match. An empty
        // builder is enough, because the tests of this fixture look only at an item's name,
        // position and existence.
        Runtime::ObjectTemplates::Register(
            "Prefabs/Reward Item",
            std::make_shared<Runtime::ObjectTemplate>("Reward Item", [](SceneObject&) {}));
        target.SetPosition(Vector3(3, 4, 0));
    }

    void AddSystems(SceneObject& systems) override {
        pool = &Create("ObjectsPool", &systems).AddComponent<Utils::ObjectsPool>();
        pool->pools = {{2, &Create("Popups"), poolable}};
        rewards = &Create("CellRewardSystem", &systems).AddComponent<CellRewardSystem>();
        rewards->rewardItem = Reward(3);
        rewards->targetUI = &target;
        // The pool's entry above holds the same shared object, so the pool and the reward system
        // refer to one poolable.
        rewards->poolableReward = poolable;
        rewards->rewardSound = std::make_shared<Runtime::AudioClip>("Chime");
        rewards->offset = Vector3(0, 1, 0);
        // quests must already exist when this hook is added. The lambda looks up rewards when a
        // quest completes; tests may also call SpawnReward directly and leave the quest out.
        quests->questCompleted.Add([this](SceneObject& tile) { rewards->SpawnReward(tile); });
    }

    // Inside this class the function's name hides the struct of the same name, which is why the
    // type is written ::Reward.
    static std::shared_ptr<::Reward> Reward(std::int32_t amount) {
        auto reward = std::make_shared<::Reward>();
        reward->amount = amount;
        reward->templatePath = "Prefabs/Reward Item";
        return reward;
    }

    // Image and label are wired inside the builder, so a popup built from the template points at
    // its own children and not at those of another popup.
    static std::shared_ptr<Runtime::ObjectTemplate> PopupTemplate() {
        return std::make_shared<Runtime::ObjectTemplate>("Reward Popup", [](SceneObject& root) {
            auto& image = SceneObject::Create("Image", &root).AddComponent<Runtime::Image>();
            auto& label = SceneObject::Create("Label", &root).AddComponent<Runtime::Text>();
            root.AddComponent<RewardAnimator>();
            auto& spawner = root.AddComponent<RewardSpawner>();
            spawner.image = &image;
            spawner.label = &label;
        });
    }

    // Matches by clone name among the scene's roots, so an item parented to another object would
    // be missed. Objects already marked for destruction do not count as flying.
    std::vector<SceneObject*> Items() {
        std::vector<SceneObject*> items;
        for (SceneObject* root : Runtime::World::Current().ActiveScene().Roots())
            if (root->Name() == "Reward Item(Clone)" && !root->IsDestroyPending())
                items.push_back(root);
        return items;
    }

    std::vector<RewardSpawner*> Popups() {
        return Runtime::World::Current().FindComponents<RewardSpawner>();
    }

    std::shared_ptr<Utils::PoolableObject> poolable =
        std::make_shared<Utils::PoolableObject>("Reward Popup", PopupTemplate());
    SceneObject& target = Create("Tiles Counter");
    Utils::ObjectsPool* pool = nullptr;
    CellRewardSystem* rewards = nullptr;
};

TEST_F(RewardPopupTest, ACompletedQuestLaunchesOneItemPerTileWithRisingChimes) {
    Start();
    // The forest goes down first, so that the quest, which needs one tile, completes through its
    // own placement.
    Place({1, 0}, Sections(6, &s.forest));
    CellBehaviour& tile = Place({0, 0}, Sections(6, &s.forest), Descriptor("Small", s.forest, 1));
    ASSERT_EQ(QuestOf(tile).State(), QuestState::Completed);

    std::vector<RewardSpawner*> popups = Popups();
    ASSERT_EQ(popups.size(), 1u);
    RewardSpawner& popup = *popups[0];
    EXPECT_EQ(popup.Owner().Position(), tile.Owner().Position() + Vector3(0, 1, 0));
    EXPECT_TRUE(popup.label->Owner().ActiveSelf());
    // The first of the three items leaves at once, so the counter already reads 3 - 1 = 2 and one
    // chime has sounded.
    EXPECT_EQ(popup.label->text, "2");
    EXPECT_EQ(Items().size(), 1u);
    EXPECT_EQ(sounds->played, (Pitches{{"Quest Complete", -1}, {"Chime", 0.6f}}));

    // Seven frames at 60 a second are 0.117 s, just past the first launch interval; six more reach
    // 0.217 s, past the second.
    Step(7);  // 0.1 s
    EXPECT_EQ(popup.label->text, "1");
    Step(6);
    EXPECT_EQ(popup.label->text, "0");
    // One completion sound and three chimes make four, so entries 2 and 3 are the second and third
    // chimes, each 0.2 higher than the one before.
    ASSERT_EQ(sounds->played.size(), 4u);
    EXPECT_NEAR(sounds->played[2].second, 0.8f, 1e-5f);
    EXPECT_NEAR(sounds->played[3].second, 1.0f, 1e-5f);

    Step(60);
    // The finished popup is switched off, not destroyed, so the reference taken earlier can still
    // be read.
    EXPECT_FALSE(popup.label->Owner().ActiveSelf());
    EXPECT_FALSE(popup.image->Owner().ActiveSelf());
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(sounds->played.size(), 4u);
}

TEST_F(RewardPopupTest, ARewardOfNoTilesShowsAndHidesThePopupWithoutChimes) {
    Start();
    // Must follow Start(), since AddSystems sets a reward of 3.
    rewards->rewardItem = Reward(0);
    SceneObject& root = Create("Quest Tile");
    rewards->SpawnReward(root);
    RewardSpawner& popup = *Popups().at(0);
    EXPECT_TRUE(popup.image->Owner().ActiveSelf());
    Step(20);
    EXPECT_FALSE(popup.image->Owner().ActiveSelf());
    EXPECT_TRUE(sounds->played.empty());
    EXPECT_TRUE(Items().empty());
}

TEST_F(RewardPopupTest, TwoQuestsAtOnceUseTwoPopupsEachWithItsOwnPitch) {
    Start();
    SceneObject& first = Create("First");
    SceneObject& second = Create("Second");
    second.SetPosition(Vector3(5, 0, 0));
    rewards->SpawnReward(first);
    rewards->SpawnReward(second);
    EXPECT_EQ(Popups().size(), 2u);
    // One interval passes, so both popups launch their second item. The pitches come in equal
    // pairs; a pitch shared between the popups would climb from one chime to the next.
    Step(7);
    EXPECT_EQ(sounds->played,
              (Pitches{{"Chime", 0.6f}, {"Chime", 0.6f}, {"Chime", 0.8f}, {"Chime", 0.8f}}));
}

TEST_F(RewardPopupTest, ItemsFlyToWhereTheTargetElementIsSeenAtThePopupsDistance) {
    Start();
    // The camera looks back at the board from its far side, and the target is the top left
    // corner of a screen canvas.
    SceneObject& camera = Runtime::Camera::Main()->Owner();
    // Turned half round about y, the camera looks along -z, so the popup at (0, 1, 0) lies 10
    // units in front of it.
    camera.SetPosition(Vector3(0, 0, 10));
    camera.SetEulerAngles(Vector3(0, 180, 0));
    SceneObject& canvas = Create("Canvas");
    canvas.AddComponent<Runtime::Canvas>();
    auto& screen = canvas.AddComponent<Runtime::InterfaceRect>();
    // Anchors from 0 to 1 with no extra size make this rect fill the canvas. The counter is then
    // placed 120 to the right of the top left corner and 60 below it.
    screen.anchorMin = {0, 0};
    screen.anchorMax = {1, 1};
    screen.size = {0, 0};
    SceneObject& counter = Create("Counter", &canvas);
    auto& element = counter.AddComponent<Runtime::InterfaceRect>();
    element.anchorMin = element.anchorMax = {0, 1};
    element.size = {200, 80};
    element.anchoredPosition = {120, -60};
    rewards->targetUI = &counter;
    rewards->rewardItem = Reward(1);

    SceneObject& tile = Create("Quest Tile");
    rewards->SpawnReward(tile);
    const Vector3 popup = tile.Position() + rewards->offset;
    Vector3 last(0);
    // The position is read before the step that may remove the item, so last can be a frame short
    // of the goal, which the tolerances below allow for. The limit of 120 frames keeps a stuck
    // item from looping for ever; the assertion after the loop then fails.
    for (int frame = 0; frame < 120 && !Items().empty(); ++frame) {
        last = Items().front()->Position();
        Step();
    }
    ASSERT_TRUE(Items().empty());
    const Runtime::ScreenRect rect = element.Rect();
    const Vector3 seen = Runtime::Camera::Main()->WorldToScreenPoint(last);
    EXPECT_NEAR(seen.x, rect.x + rect.width / 2, 8.0f);
    EXPECT_NEAR(seen.y, rect.y + rect.height / 2, 8.0f);
    EXPECT_NEAR(seen.z, Runtime::Camera::Main()->WorldToScreenPoint(popup).z, 0.2f);
}

class RewardAnimatorTest : public SceneTest {
protected:
    RewardAnimatorTest() {
        Runtime::ObjectTemplates::Register(
            "Prefabs/Reward Item",
            std::make_shared<Runtime::ObjectTemplate>("Reward Item", [](SceneObject&) {}));
        reward->templatePath = "Prefabs/Reward Item";
    }
    SceneObject* Item() {
        for (SceneObject* root : Runtime::World::Current().ActiveScene().Roots())
            if (root->Name() == "Reward Item(Clone)" && !root->IsDestroyPending()) return root;
        return nullptr;
    }
    std::shared_ptr<Reward> reward = std::make_shared<Reward>();
    RewardAnimator& animator = Create("Popup").AddComponent<RewardAnimator>();
};

TEST_F(RewardAnimatorTest, AnItemLaunchedNextToItsTargetGoesInItsFirstFrame) {
    // Start and end are 0.05 apart. No frame is stepped, so the item has to be gone by the time
    // the call returns.
    animator.ShowReward(reward, Vector3(1, 1, 1), Vector3(1.05f, 1, 1));
    EXPECT_EQ(Item(), nullptr);
}

TEST_F(RewardAnimatorTest,
       WithTheDefaultCurvesAnItemFliesStraightShrinksAndArrivesAfterAboutPoint69Seconds) {
    const Vector3 start(0, 0, 0), end(10, 5, 0);
    animator.ShowReward(reward, start, end);
    int frames = 0;
    while (Item() != nullptr && frames < 200) {
        SceneObject* item = Item();
        const Vector3 along = item->Position() - start;
        // The line to (10, 5, 0) climbs half a unit for each unit along x, so a straight flight
        // keeps y = x / 2.
        EXPECT_NEAR(along.x * 0.5f, along.y, 1e-4f);
        EXPECT_LE(item->LocalScale().x, 1.0f);
        Step();
        ++frames;
    }
    // The item's clock runs at 1 + time, stepped frame by frame.
    EXPECT_NEAR(frames / 60.0f, 0.69f, 0.06f);
}

TEST_F(RewardAnimatorTest, AnItemWithoutTemplateIsReportedAsAnError) {
    reward->templatePath.clear();
    animator.ShowReward(reward, Vector3(0), Vector3(1));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("Popup (RewardAnimator) has no reward item template"),
              std::string::npos);
}

TEST_F(RewardAnimatorTest, ARewardSubtitleShowsItsAmountInTheSelectedLanguage) {
    Runtime::Localization localization(Runtime::AssetPaths::FolderOf("Localization"), "en");
    SceneObject* object = nullptr;
    {
        // Life calls wait until this scope closes, so the components wake with table, key,
        // localization and amount already set.
        auto hold = Runtime::World::Current().HoldLifeCalls();
        object = &Create("Subtitle");
        object->AddComponent<Runtime::Text>();
        auto& text = object->AddComponent<Runtime::LocalizedText>();
        text.table = "Rewards";
        text.key = "Tiles";
        text.localization = &localization;
        object->AddComponent<Entities::UI::RewardSubTitle>().amount = 3;
    }
    auto& label = *object->GetComponent<Runtime::Text>();
    EXPECT_EQ(label.text, "+3 tiles");
    localization.SetSelectedLocale(*localization.GetLocale("ru"));
    EXPECT_EQ(label.text, "+3 плитки");
    // The text component keeps a pointer to the local localization, so the object has to go before
    // that variable leaves scope.
    SceneObject::DestroyImmediate(object);
}

}  // namespace
