// The marker over a quest tile: made at the first preview, moved with the preview from slot
// to slot, its number following turns and later placements (and pulsing only when it
// changes), the endings' animator triggers, and the marker of a quest tile of the authored
// game as the real supply offers it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Definitions/CellType.h"
#include "Entities/Quest/Quest.h"
#include "Entities/Quest/QuestIndicator.h"
#include "Entities/Quest/QuestView.h"
#include "Runtime/Core/Errors.h"
#include "Systems/CellsProviderSystem/CellsProviderSystem.h"
#include "Systems/CellsProviderSystem/ICellsProvider.h"
#include "Systems/QuestsSystem/ConnectionCalculator.h"
#include "Systems/QuestsSystem/QuestsSystem.h"
#include "Systems/ScoreSystem/DirectNeighborScoreCalculator.h"
#include "Systems/ScoreSystem/ScoreSystem.h"
#include "Templates/QuestTemplates.h"
#include "support/HeadlessGameTest.h"
#include "support/TurnScene.h"

using Data::Point;
using Runtime::Vector3;

namespace {

// The turn loop with the quests and the score; every draw is a forest quest tile of
// `questCount` tiles, with the game's own marker. Board tiles are placed directly.
class QuestViewTest : public TurnScene {
protected:
    QuestViewTest() { Content::QuestTemplates::Register(); }

    void StartWith(Sections questSections, std::int32_t questCount = 3) {
        auto descriptor = std::make_shared<QuestDescriptor>();
        descriptor->SetName("Forest Quest");
        descriptor->cellsCount = questCount;
        descriptor->cellSection =
            std::shared_ptr<const CellSection>(&s.forest, [](const CellSection*) {});
        forest = Scored("Forest", All(s.forest));
        farm = Scored("Farm", All(s.farm));
        const auto marker = Runtime::ObjectTemplates::Find(Content::QuestTemplates::QuestIndicator);
        questTile = Scored("Quest", questSections, [descriptor, marker](SceneObject& root) {
            auto& quest = root.AddComponent<Quest>();
            quest.questDescriptor = descriptor;
            quest.state = QuestState::Active;
            root.AddComponent<QuestView>().questIndicatorTemplate = marker;
        });
        ordinary = {forest};
        quests = {questTile};
        Start([this] {
            supply->questsSpawnFrequency = 0;  // every draw: the quest tile
            SceneObject& systems = engine->Owner().Child(0);
            auto& questsSystem = Create("QuestsSystem", &systems).AddComponent<QuestsSystem>();
            questsSystem.connectionCalculator = std::make_shared<ConnectionCalculator>();
            questsSystem.questCompleteSound = std::make_shared<Runtime::AudioClip>("Complete");
            questsSystem.questFailSound = std::make_shared<Runtime::AudioClip>("Fail");
            Create("ScoreSystem", &systems).AddComponent<ScoreSystem>().scoreCalculator =
                std::make_shared<DirectNeighborScoreCalculator>();
        });
    }

    // A tile template with a type, so that the score can pay for it.
    Template Scored(const std::string& name, Sections raw,
                    const std::function<void(SceneObject&)>& extra = {}) {
        return Tile(name, std::move(raw), [type = cellType, extra](SceneObject& root) {
            root.GetComponent<CellBehaviour>()->SetCellType(type);
            if (extra) extra(root);
        });
    }

    static std::vector<QuestIndicator*> Markers() {
        std::vector<QuestIndicator*> alive;
        for (QuestIndicator* marker : Runtime::World::Current().FindComponents<QuestIndicator>())
            if (!marker->Owner().IsDestroyPending()) alive.push_back(marker);
        return alive;
    }
    static QuestIndicator& OnlyMarker() {
        const std::vector<QuestIndicator*> markers = Markers();
        EXPECT_EQ(markers.size(), 1u);
        return *markers.at(0);
    }
    static Quest& QuestOf(CellBehaviour& cell) { return *cell.Owner().GetComponent<Quest>(); }
    static std::string Shown(const QuestIndicator& marker) { return marker.label->text; }
    // The count's label is still when its scale stays at 1 through the next frames.
    bool LabelStill(const QuestIndicator& marker, int frames = 12) {
        bool still = true;
        for (int i = 0; i < frames; ++i) {
            Step();
            still = still && marker.label->Owner().LocalScale() == Vector3(1);
        }
        return still;
    }
    static Vector3 Ground(const Vector3& point) { return {point.x, 0, point.z}; }
    Vector3 Centre(Point point) const { return Board().CellToPixel(point); }

    std::shared_ptr<CellType> cellType = std::make_shared<CellType>();
    Template forest, farm, questTile;
};

TEST_F(QuestViewTest, OneMarkerFollowsThePreviewFromSlotToSlotAndOntoTheBoard) {
    StartWith(All(s.forest));
    PlaceAt({0, 0}, forest);
    PlaceAt({1, 0}, forest);
    PlaceAt({4, 0}, farm);
    place->RegenerateEmptyCells();

    TapSlot({-1, 0});  // beside the forest of two
    QuestIndicator& marker = OnlyMarker();
    EXPECT_EQ(Shown(marker), "1");
    EXPECT_EQ(marker.CellsLeft.Value(), 1);
    EXPECT_EQ(Ground(marker.Owner().Position()), Ground(Centre({-1, 0})));
    EXPECT_FLOAT_EQ(marker.Owner().Position().y, marker.offset.y);
    EXPECT_EQ(marker.icon->picture, s.forest.Icon());
    Step(40);
    EXPECT_EQ(marker.Owner().LocalScale(), Vector3(1));

    TapSlot({5, 0});  // beside farmland only
    EXPECT_EQ(&OnlyMarker(), &marker);
    EXPECT_EQ(Shown(marker), "3");
    EXPECT_EQ(Ground(marker.Owner().Position()), Ground(Centre({5, 0})));
    EXPECT_EQ(marker.Owner().LocalScale(), Vector3(0));  // it pops up again
    Step(40);
    EXPECT_EQ(marker.Owner().LocalScale(), Vector3(1));

    // Placed, the preview's copy goes with its marker; the placed tile shows its own.
    const Runtime::Ref<QuestIndicator> previewed = &marker;
    Hold();
    EXPECT_FALSE(previewed);
    QuestIndicator& placed = OnlyMarker();
    EXPECT_EQ(Ground(placed.Owner().Position()), Ground(Centre({5, 0})));
    EXPECT_EQ(Shown(placed), "3");
}

TEST_F(QuestViewTest, TurningChangesTheNumberOnlyWhenTheRegionChanges) {
    StartWith(OneEdge(s.forest));  // forest on edge 0 only
    PlaceAt({0, 0}, forest);
    place->RegenerateEmptyCells();
    TapSlot({1, 0});
    QuestIndicator& marker = OnlyMarker();
    Step(60);
    // From (1, 0) the forest tile lies in direction 5: only rotation 5 joins it.
    for (int rotation = 1; rotation <= 5; ++rotation) {
        SCOPED_TRACE(rotation);
        TapPreview();
        ASSERT_EQ(preview->Rotation(), rotation);
        const bool joins = rotation == 5;
        EXPECT_EQ(Shown(marker), joins ? "2" : "3");
        EXPECT_EQ(LabelStill(marker), !joins);
        Step(40);
    }
}

TEST_F(QuestViewTest, AnOrdinaryTileNeverMakesAMarker) {
    StartWith(All(s.forest));
    // An ordinary tile that carries a view of its own quest, which is None.
    const Template plain = Scored("Plain", All(s.forest), [](SceneObject& root) {
        root.AddComponent<Quest>();
        root.AddComponent<QuestView>().questIndicatorTemplate =
            Runtime::ObjectTemplates::Find(Content::QuestTemplates::QuestIndicator);
    });
    supply->questCells.clear();
    supply->cellSpawnRules = {plain};
    provider->PopCell();
    provider->PopCell();
    PlaceAt({0, 0}, plain);
    place->RegenerateEmptyCells();
    TapSlot({1, 0});
    TapPreview();
    Hold();
    EXPECT_TRUE(Markers().empty());

    // Asked to make one all the same, it refuses.
    CellBehaviour& tile = PlaceAt({3, 0}, plain);
    auto* view = tile.Owner().GetComponent<QuestView>();
    try {
        view->CreateIndicator();
        FAIL() << "made a marker for a tile without a quest";
    } catch (const Runtime::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Quest should contain a quest descriptor, but found none");
    }
    EXPECT_TRUE(Markers().empty());
}

TEST_F(QuestViewTest, APlacementThatGrowsTheRegionLowersTheNumberByTheTilesItAdds) {
    StartWith(All(s.forest), 5);
    CellBehaviour& tile = PlaceAt({0, 0}, questTile);
    QuestIndicator& marker = OnlyMarker();
    EXPECT_EQ(Shown(marker), "5");
    Step(60);

    // Forest two steps away and farmland beside the quest touch its region not at all.
    PlaceAt({2, 0}, forest);
    PlaceAt({3, 0}, forest);
    PlaceAt({-1, 0}, farm);
    EXPECT_EQ(Shown(marker), "5");
    EXPECT_TRUE(LabelStill(marker));

    PlaceAt({1, 0}, forest);  // joins the quest to the forest of two: three tiles more
    EXPECT_EQ(Shown(marker), "2");
    EXPECT_FALSE(LabelStill(marker));
    EXPECT_EQ(QuestOf(tile).State(), QuestState::Active);
}

TEST_F(QuestViewTest, TheEndingsSetTheirTriggersLeaveTheNumberAndHideTheMarker) {
    struct Case {
        const char* name;
        Sections quest;
        std::int32_t count;
        bool grows;  // the placement beside it joins the quest's forest, else closes it
        const std::string& trigger;
        QuestState state;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"completed", All(s.forest), 1, true, QuestIndicator::Complete, QuestState::Completed, "1"},
        {"failed", OneEdge(s.forest), 3, false, QuestIndicator::Fail, QuestState::Failed, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::World::Reset();
        StartWith(c.quest, c.count);
        CellBehaviour& tile = PlaceAt({0, 0}, questTile);
        QuestIndicator& marker = OnlyMarker();
        Step(60);
        // North of the quest, where its forest edge points.
        PlaceAt({0, -1}, c.grows ? forest : farm);
        ASSERT_EQ(QuestOf(tile).State(), c.state);
        EXPECT_EQ(marker.animator->TriggerHistory(), std::vector<std::string>{c.trigger});
        EXPECT_EQ(marker.animator->CurrentState(), c.trigger);
        EXPECT_EQ(Shown(marker), c.shown);
        EXPECT_EQ(marker.CellsLeft.Value(), std::stoi(c.shown));
        PlaceAt({0, 1}, forest);  // a later placement leaves an ended quest's number alone
        EXPECT_EQ(Shown(marker), c.shown);
        Step(150);  // the animation ends by hiding the marker
        EXPECT_TRUE(Markers().empty());
    }
}

static Quest& QuestOfPreview(ICellPreviewSystem& preview) {
    return *preview.PreviewCell()->Owner().GetComponent<Quest>();
}

TEST_F(HeadlessGameTest, AQuestTileOfTheAuthoredSupplyShowsItsMarkerWhenPreviewed) {
    App::HeadlessGame& play = Play("Classic");
    auto& supply = Get<ICellsProvider>();
    const std::vector<ICellsProvider::Template> questTiles =
        Runtime::World::Current().FindComponents<CellsProviderSystem>().at(0)->questCells;
    const auto questHead = [&] {
        return std::find(questTiles.begin(), questTiles.end(), supply.PeekCell()) !=
               questTiles.end();
    };
    for (int turn = 0; turn < 20 && !play.IsOver() && !questHead(); ++turn) play.Autoplay(1);
    ASSERT_TRUE(questHead()) << "the supply offered no quest tile";

    const EmptyCellBehaviour* slot = *Get<ICellPlaceSystem>().EmptyCells().begin();
    play.TapSlot(slot->Point().x, slot->Point().y);
    play.Frames(40);
    auto& preview = Get<ICellPreviewSystem>();
    ASSERT_TRUE(preview.HasPreview());
    Quest& quest = QuestOfPreview(preview);
    const QuestDescriptor& descriptor = *quest.QuestDescriptor();
    // Sized as the next quest of this game, and counted with the preview where it stands.
    EXPECT_EQ(quest.CellsToConnect(),
              descriptor.CellsCount() +
                  2 * static_cast<std::int32_t>(Get<QuestsSystem>().Quests().size()));
    const std::vector<QuestIndicator*> markers =
        Runtime::World::Current().FindComponents<QuestIndicator>();
    ASSERT_EQ(markers.size(), 1u);
    const QuestIndicator& marker = *markers[0];
    EXPECT_EQ(marker.label->text, std::to_string(quest.CalculateLeftCells()));
    EXPECT_EQ(marker.icon->picture, descriptor.CellSection()->Icon());
    const Vector3 tile = preview.PreviewCell()->Owner().Position();
    EXPECT_NEAR(marker.Owner().Position().x, tile.x, 1e-4f);
    EXPECT_NEAR(marker.Owner().Position().z, tile.z, 1e-4f);
    EXPECT_EQ(marker.Owner().LocalScale(), Vector3(1));
    EXPECT_TRUE(marker.animator->HasState(QuestIndicator::Complete));
    EXPECT_TRUE(marker.animator->HasState(QuestIndicator::Fail));
}

}  // namespace
