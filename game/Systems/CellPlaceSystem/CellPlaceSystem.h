// The one place where a tile joins the board (PlaceCellAt: board, rotation, OnCellPlaced,
// the authored callbacks, the tile's own ICellPlaceListener components), and the free slots
// around the landscape: pooled slot objects switched on wherever the tile at the head of
// the queue has a legal rotation, within the placement radius of some tile. A rebuild
// changes only what changed: newly offered points get a slot that grows in, and the others
// stay as they are. A slot whose point the rules still offer but the head does not fit is
// switched off and kept at its point for a later head; slots of points no longer offered
// go back to the pool. A slot that leaves moves, still on, to an appearing point that keeps
// a switched-off slot, and that slot takes the point left. A tap on a slot previews the
// head there. It looks its collaborators up when it is added to the engine, so the pool, the
// supply, the board, the preview and the rules must come before it.
//   cellPlaceSystem.PlaceCellAt(*tile, 1, -1, 3);   cellPlaceSystem.RegenerateEmptyCells();
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Core/System.h"
#include "Data/PointTable.h"
#include "Definitions/CellsDefinitions.h"
#include "Runtime/Core/Callbacks.h"
#include "Runtime/Core/Event.h"
#include "Runtime/Core/Math.h"
#include "Runtime/Physics/Collider.h"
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
#include "Utils/PoolableObject.h"

class GridBehaviour;
class MouseClickListener;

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
    EmptyCellBehaviour* EmptyCellAt(const Data::Point& point) const override;
    // Adds the made tile to the board at (x, y), turns it to `rotation` (0 to 5), marks it
    // static, counts it, raises OnCellPlaced, invokes onCellPlaced and tells the tile's
    // ICellPlaceListener components. The point is not checked.
    void PlaceCellAt(CellBehaviour& cell, std::int32_t x, std::int32_t y,
                     std::int32_t rotation) override;
    // Shows a slot at every point offered for the head of the queue, and only there; a slot
    // under a standing preview stays off.
    void RegenerateEmptyCells() override;
    // Gives every slot back to the pool (switched off).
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
    // What is kept for each pooled slot object, from the first time the pool hands it out:
    // its tap subscription, its collider, the number of its latest growth and where it
    // stands. The turn reads these records, in one array, instead of the objects.
    struct Kept {
        Runtime::Ref<EmptyCellBehaviour> slot;
        // The slot as EmptyCells holds it, also once it is destroyed.
        EmptyCellBehaviour* listed = nullptr;
        // The point it stands at, shown or switched off, while it is out of the pool.
        Data::Point point;
        bool placed = false;
        bool shown = false;
        std::uint64_t growth = 0;
        Runtime::Ref<Runtime::Collider> collider;
        Runtime::Ref<Runtime::SceneObject> object;
        Runtime::Ref<MouseClickListener> clicks;
        Runtime::SubscriptionHandle tap = 0;
    };
    // Slots set out together grow under one tween; a slot that leaves, or grows again,
    // is no longer this growth's (its record holds a newer number).
    struct Growth {
        struct Member {
            std::uint32_t kept;
            std::uint64_t id;
        };
        std::vector<Member> members;
    };
    // Where slots under one parent stand: the parent's inverse, worked out once.
    struct ParentFrame {
        const Runtime::SceneObject* parent = nullptr;
        Runtime::Matrix4 toLocal{1};
        Runtime::Quaternion rotation{1, 0, 0, 0};
    };

    GridBehaviour& Board() const;
    // The record of the slot at the point, shown or switched off, or null.
    Kept* KeptAt(const Data::Point& point);
    EmptyCellBehaviour& SetOutSlot(const Data::Point& point, Growth& growth);
    Kept* NextSwitchedOff(std::size_t& next);
    void Exchange(Kept& from, Kept& to, Growth& growth);
    std::uint32_t IndexOf(const Kept& entry) const;
    void GrowAt(Kept& entry, Growth& growth);
    void Stand(Kept& entry);
    std::uint32_t ObtainSlot();
    void Release(Kept& entry);
    void RemoveSlot(const Data::Point& point);
    void SwitchOff(const Data::Point& point);
    void Hide(const Data::Point& point);
    void PutAwayUnoffered();
    void Grow(std::shared_ptr<Growth> growth);
    const Utils::PoolableObject& SlotPool() const;
    void WatchBoard();

    Utils::IObjectsPool* objectsPool = nullptr;
    ICellsProvider* cellsProvider = nullptr;
    IGridCreateSystem* gridCreateSystem = nullptr;
    ICellPreviewSystem* cellPreviewSystem = nullptr;
    ICellPlaceRulesSystem* cellPlaceRulesSystem = nullptr;

    std::unordered_set<EmptyCellBehaviour*> emptyCells;
    // Points given a slot by MakeEmptyCell since the last rebuild.
    std::vector<Data::Point> madeByHand;
    TemplateFits::Changes changes;
    // The appearing points that get a slot set out (not one moved there).
    std::vector<Data::Point> arriving;
    std::int32_t totalCellsPlaced = 0;
    Runtime::Event<CellBehaviour*> onCellPlacedEvent;

    void NoteChanged(const Data::Point& point);

    FreeSlotCandidates candidates;
    TemplateFits fits;
    std::uint64_t candidatesRebuilds = 0;
    std::unique_ptr<CellTemplateProbe> probes;
    // Every pooled slot object handed out so far, and the record of each.
    std::vector<Kept> kept;
    std::unordered_map<const Runtime::SceneObject*, std::uint32_t> keptOf;
    // The record of the slot at each point, shown (among EmptyCells) or switched off.
    Data::PointTable<std::uint32_t> slotAt;
    std::uint64_t nextGrowth = 1;
    ParentFrame frame;
    Runtime::Ref<GridBehaviour> watchedBoard;
    Runtime::SubscriptionHandle boardWatch = 0;
};
