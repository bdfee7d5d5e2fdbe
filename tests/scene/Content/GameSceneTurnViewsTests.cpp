#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Cell/EmptyCellBehaviour.h"
#include "Entities/Grid/GridBehaviour.h"
#include "Entities/Quest/Quest.h"
#include "Entities/Quest/QuestView.h"
#include "Runtime/Rendering/Outline.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Systems/CellPreviewSystem/CellPreviewViewSystem.h"
#include "Systems/CellPreviewSystem/ICellPreviewSystem.h"
#include "Systems/GridCreateSystem/IGridCreateSystem.h"
#include "support/HeadlessGameTest.h"

namespace {

class GameSceneTurnViewsTest : public HeadlessGameTest {
protected:
    // The outlines of every tile that a fresh walk of each region the preview would join
    // reaches, with the preview put into the grid for the walks.
    std::set<Runtime::Outline*> FreshOutlines() {
        CellBehaviour& preview = *Get<ICellPreviewSystem>().PreviewCell();
        GridBehaviour& board = *Get<IGridCreateSystem>().Grid();
        auto& grid = board.Grid();
        const Data::Point point = preview.Point();
        const bool put = !grid.CellExists(point);
        if (put) grid.Put(point, &preview);
        std::set<Runtime::Outline*> found;
        for (const auto& entry : preview.Sections().Entries())
            if (entry.Value != nullptr)
                for (const Data::NeighborData& reached :
                     board.GridVisitor().GetRecursiveConnectedNeighborsOf(point, {entry.Value}))
                    found.insert(grid.Get(reached.Point)->Owner().GetComponent<Runtime::Outline>());
        if (put) grid.Remove(point);
        return found;
    }

    // Every outline switched on in the scene but the preview's own.
    std::set<Runtime::Outline*> SwitchedOn() {
        CellBehaviour* preview = Get<ICellPreviewSystem>().PreviewCell();
        std::set<Runtime::Outline*> on;
        auto& list = Runtime::World::Current().Outlines();
        for (std::size_t i = 0; i < list.Size(); ++i)
            if (!preview || &list[i] != preview->Owner().GetComponent<Runtime::Outline>())
                on.insert(&list[i]);
        return on;
    }

    // The offered points in point order: the slots' own order follows their pooled copies,
    // which a run need not repeat.
    std::vector<Data::Point> OfferedSlots() {
        std::vector<Data::Point> offered;
        for (EmptyCellBehaviour* slot : Get<ICellPlaceSystem>().EmptyCells())
            if (slot->Owner().ActiveInHierarchy()) offered.push_back(slot->Point());
        std::sort(offered.begin(), offered.end(), [](const Data::Point& a, const Data::Point& b) {
            return a.x != b.x ? a.x < b.x : a.y < b.y;
        });
        return offered;
    }
};

// The authored tiles carry the outline that the preview switches on: its own, and those of
// the tiles its sections would join (every tile the game made has one, switched off; free slots
// have none).
TEST_F(GameSceneTurnViewsTest, APreviewOutlinesItselfAndTheRegionsItWouldJoin) {
    App::HeadlessGame& game = Play("Classic", 5);
    ASSERT_EQ(game.Autoplay(4), 4);
    auto& view = Get<CellPreviewViewSystem>();
    for (CellBehaviour* cell : Runtime::World::Current().FindComponents<CellBehaviour>()) {
        if (dynamic_cast<EmptyCellBehaviour*>(cell)) continue;
        auto* outline = cell->Owner().GetComponent<Runtime::Outline>();
        ASSERT_NE(outline, nullptr) << cell->Owner().Name();
        EXPECT_FALSE(outline->Enabled());
    }

    // Some free slot joins the preview to a region of the board.
    bool joined = false;
    for (EmptyCellBehaviour* slot : Get<ICellPlaceSystem>().EmptyCells()) {
        if (!slot->Owner().ActiveInHierarchy()) continue;
        game.TapSlot(slot->Point().x, slot->Point().y);
        CellBehaviour* previewed = Get<ICellPreviewSystem>().PreviewCell();
        ASSERT_NE(previewed, nullptr);
        auto* own = previewed->Owner().GetComponent<Runtime::Outline>();
        ASSERT_NE(own, nullptr);
        EXPECT_TRUE(own->Enabled());
        EXPECT_EQ(own->color, view.previewOutlineColor);
        for (Runtime::Outline* outline : view.Outlines()) {
            EXPECT_TRUE(outline->Enabled());
            EXPECT_EQ(outline->color, view.outlineColor);
        }
        joined = !view.Outlines().empty();
        if (joined) break;
    }
    EXPECT_TRUE(joined);
}

// However the preview moves and turns, and however the board grows between turns, the
// outlines shown are those of a fresh walk from the preview as it stands.
TEST_F(GameSceneTurnViewsTest, OutlinesFollowThePreviewBackAndForthAsAFreshWalkFinds) {
    struct Case {
        std::string mode;
        std::uint32_t seed;
        int placements;
    };
    for (const Case& c : {Case{"Classic", 3, 30}, Case{"Creative", 11, 30}}) {
        SCOPED_TRACE(c.mode);
        App::HeadlessGame& game = Play(c.mode, c.seed);
        auto& previews = Get<ICellPreviewSystem>();
        auto& view = Get<CellPreviewViewSystem>();
        auto expectFresh = [&](const std::string& step) {
            SCOPED_TRACE(step);
            if (!previews.HasPreview()) return;
            const std::vector<Runtime::Outline*> shown = view.Outlines();
            const std::set<Runtime::Outline*> fresh = FreshOutlines();
            EXPECT_EQ(std::set<Runtime::Outline*>(shown.begin(), shown.end()), fresh);
            EXPECT_EQ(SwitchedOn(), fresh);
            // A quest tile's marker counts the region the same walk finds.
            CellBehaviour& preview = *previews.PreviewCell();
            auto* quest = preview.Owner().GetComponent<Quest>();
            auto* questView = preview.Owner().GetComponent<QuestView>();
            if (quest && questView && questView->Indicator()) {
                EXPECT_EQ(questView->Indicator()->CellsLeft.Value(), quest->CalculateLeftCells());
            }
        };
        int quests = 0;
        for (int placed = 0; placed < c.placements; ++placed) {
            SCOPED_TRACE(placed);
            const std::vector<Data::Point> slots = OfferedSlots();
            ASSERT_FALSE(slots.empty());
            const Data::Point first = slots.front(), second = slots.back();
            // Turned all the way round, moved to another slot and turned, moved back and
            // turned again.
            game.TapSlot(first.x, first.y);
            expectFresh("first slot");
            for (int turn = 0; turn < 6; ++turn) {
                game.TapPreview();
                expectFresh("turned at the first slot");
            }
            game.TapSlot(second.x, second.y);
            expectFresh("second slot");
            game.TapPreview();
            expectFresh("turned at the second slot");
            game.TapSlot(first.x, first.y);
            expectFresh("back at the first slot");
            for (int turn = 0; turn < 2; ++turn) {
                game.TapPreview();
                expectFresh("turned back at the first slot");
            }
            quests += previews.PreviewCell()->Owner().GetComponent<QuestView>() ? 1 : 0;
            if (c.mode == "Creative" && placed % 5 == 4) {
                game.Skip();
                expectFresh("skipped");
            }
            ASSERT_EQ(game.Autoplay(1), 1);
            EXPECT_TRUE(view.Outlines().empty());
            EXPECT_TRUE(SwitchedOn().empty());
        }
        if (c.mode == "Classic") {
            EXPECT_GT(quests, 0) << "no quest tile was previewed";
        }
    }
}

}  // namespace
