// The one place where a tile joins the board (PlaceCellAt: board, rotation, OnCellPlaced,
// the authored callbacks, the tile's own ICellPlaceListener components), and the free slots
// around the landscape: pooled slot objects switched on wherever the tile at the head of
// the queue has a legal rotation, within the placement radius of some tile. A tap on a slot
// previews the head there. It looks its collaborators up when it is added to the engine,
// so the pool, the supply, the board, the preview and the rules must come before it.
//   cellPlaceSystem.PlaceCellAt(*tile, 1, -1, 3);   cellPlaceSystem.RegenerateEmptyCells();
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "Core/System.h"
#include "Definitions/CellsDefinitions.h"
#include "Runtime/Core/Callbacks.h"
#include "Runtime/Core/Event.h"
#include "Runtime/Scene/Object.h"
#include "Systems/CellPlaceRulesSystem/ICellPlaceRulesSystem.h"
#include "Systems/CellPlaceSystem/CellTemplateProbe.h"
#include "Systems/CellPlaceSystem/FreeSlotCandidates.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Systems/CellPlaceSystem/TemplateFits.h"
#include "Systems/CellPreviewSystem/ICellPreviewSystem.h"
#include "Systems/CellsProviderSystem/ICellsProvider.h"
#include "Systems/GameOverSystem/IEndGameListener.h"
#include "Systems/GridCreateSystem/IGridCreateSystem.h"
#include "Utils/Curve.h"
#include "Utils/IObjectsPool.h"
#include "Utils/Tween/Interpolation.h"

class GridBehaviour;

class CellPlaceSystem : public Core::System, public ICellPlaceSystem, public IEndGameListener {
public:
    // Takes the current mode's placement radius and finds the pool, the supply, the board's
    // creator, the preview and the rules (a key-not-found error for one registered later or
    // not at all).
    void OnAdded() override;
    void Initialize() override;
    void OnDestroyed() override;

    std::int32_t TotalCellsPlaced() const override { return totalCellsPlaced; }
    const std::unordered_set<EmptyCellBehaviour*>& EmptyCells() const override {
        return emptyCells;
    }
    // Adds the made tile to the board at (x, y), turns it to `rotation` (0 to 5), marks it
    // static, counts it, raises OnCellPlaced, invokes onCellPlaced and tells the tile's
    // ICellPlaceListener components. The point is not checked.
    void PlaceCellAt(CellBehaviour& cell, std::int32_t x, std::int32_t y,
                     std::int32_t rotation) override;
    // Switches every slot off, then hands out slots for the head of the queue; a slot under
    // a standing preview stays off.
    void RegenerateEmptyCells() override;
    void DestroyEmptyCells() override;
    // Sets out one slot at (x, y), growing in, and returns its scene object; it counts among
    // EmptyCells.
    Runtime::SceneObject& MakeEmptyCell(std::int32_t x, std::int32_t y) override;
    Runtime::Event<CellBehaviour*>& OnCellPlaced() override { return onCellPlacedEvent; }

    void OnEndGame() override { DestroyEmptyCells(); }

    // Authored; when added to the engine the current game mode's placement radius replaces
    // the radius.
    std::int32_t emptyCellsRadius = 1;
    std::shared_ptr<const CellsDefinitions> cellsDescriptor;
    // The growth of a slot over 0.4 s: its scale at each eased moment.
    Utils::Curve emptyCellAnimation = Utils::Curve::Line(0, 1);
    Runtime::Callbacks<> onCellPlaced;

private:
    GridBehaviour& Board() const;
    EmptyCellBehaviour& SetOutSlot(std::int32_t x, std::int32_t y);
    const Utils::Tween::InterpolationFunc& GrowthEasing();
    void WatchBoard();

    Utils::IObjectsPool* objectsPool = nullptr;
    ICellsProvider* cellsProvider = nullptr;
    IGridCreateSystem* gridCreateSystem = nullptr;
    ICellPreviewSystem* cellPreviewSystem = nullptr;
    ICellPlaceRulesSystem* cellPlaceRulesSystem = nullptr;

    std::unordered_set<EmptyCellBehaviour*> emptyCells;
    std::int32_t totalCellsPlaced = 0;
    Runtime::Event<CellBehaviour*> onCellPlacedEvent;

    void NoteChanged(const Data::Point& point);

    FreeSlotCandidates candidates;
    TemplateFits fits;
    std::uint64_t candidatesRebuilds = 0;
    std::unique_ptr<CellTemplateProbe> probes;
    // The tap subscription of each pooled slot, made the first time it is handed out.
    struct Tap {
        Runtime::Ref<EmptyCellBehaviour> slot;
        Runtime::SubscriptionHandle handle = 0;
    };
    std::unordered_map<EmptyCellBehaviour*, Tap> taps;
    Utils::Curve growthCurve;
    Utils::Tween::InterpolationFunc growthEasing;
    Runtime::Ref<GridBehaviour> watchedBoard;
    Runtime::SubscriptionHandle boardWatch = 0;
};
