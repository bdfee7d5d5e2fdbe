#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Cell/EmptyCellBehaviour.h"
#include "Runtime/Rendering/Outline.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Systems/CellPreviewSystem/CellPreviewViewSystem.h"
#include "Systems/CellPreviewSystem/ICellPreviewSystem.h"
#include "support/HeadlessGameTest.h"

namespace {

class GameSceneTurnViewsTest : public HeadlessGameTest {};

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

}  // namespace
