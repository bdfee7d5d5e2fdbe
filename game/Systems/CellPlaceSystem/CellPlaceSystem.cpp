#include "Systems/CellPlaceSystem/CellPlaceSystem.h"

#include <vector>

#include "Core/Engine.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Cell/EmptyCellBehaviour.h"
#include "Entities/Grid/GridBehaviour.h"
#include "Runtime/Core/Errors.h"
#include "Runtime/Core/Math.h"
#include "Runtime/Core/TextForm.h"
#include "Services/GameModeService.h"
#include "Systems/CellPlaceSystem/ICellPlaceListener.h"
#include "Utils/Tween/Tween.h"

namespace {

constexpr float slotGrowthDuration = 0.4f;

}  // namespace

void CellPlaceSystem::OnAdded() {
    // The mode decides how far from the landscape slots are offered.
    if (GameModePtr mode = Services::GameModeService::Instance().CurrentGameMode())
        emptyCellsRadius = mode->CellsPlaceRadius();
    Core::Engine& engine = GetEngine();
    objectsPool = &engine.Get<Utils::IObjectsPool>();
    cellsProvider = &engine.Get<ICellsProvider>();
    gridCreateSystem = &engine.Get<IGridCreateSystem>();
    cellPreviewSystem = &engine.Get<ICellPreviewSystem>();
    cellPlaceRulesSystem = &engine.Get<ICellPlaceRulesSystem>();
}

void CellPlaceSystem::Initialize() { WatchBoard(); }

void CellPlaceSystem::OnDestroyed() {
    if (GridBehaviour* board = watchedBoard.Get()) board->OnCellAdded.Unsubscribe(boardWatch);
    watchedBoard = nullptr;
    for (auto& [object, entry] : kept)
        if (EmptyCellBehaviour* slot = entry.slot.Get()) slot->OnCellPreview.Unsubscribe(entry.tap);
    slotsAt.clear();
    kept.clear();
}

GridBehaviour& CellPlaceSystem::Board() const {
    GridBehaviour* board = gridCreateSystem ? gridCreateSystem->Grid() : nullptr;
    if (!board) throw Runtime::EmptyReferenceError("There is no board to place tiles on");
    return *board;
}

// Tiles added to the board by anyone are noted for the next rebuild of the slots.
void CellPlaceSystem::WatchBoard() {
    GridBehaviour& board = Board();
    if (watchedBoard == &board) return;
    if (GridBehaviour* old = watchedBoard.Get()) old->OnCellAdded.Unsubscribe(boardWatch);
    watchedBoard = &board;
    boardWatch =
        board.OnCellAdded.Subscribe([this](CellBehaviour* cell) { NoteChanged(cell->Point()); });
    candidates.Invalidate();
}

void CellPlaceSystem::NoteChanged(const Data::Point& point) {
    candidates.NoteChanged(point);
    fits.NoteChanged(point);
}

void CellPlaceSystem::PlaceCellAt(CellBehaviour& cell, std::int32_t x, std::int32_t y,
                                  std::int32_t rotation) {
    GridBehaviour& board = Board();
    // Noted for the free slots by the board's watch, or by the full rebuild of a board that
    // is not watched yet.
    board.AddCell(x, y, &cell);

    cell.SetCellRotation(rotation);
    cell.Owner().SetRotation(
        Runtime::EulerToQuaternion(Runtime::Vector3(0, static_cast<float>(rotation) * 60.0f, 0)));
    cell.Owner().SetStatic(true);
    ++totalCellsPlaced;

    onCellPlacedEvent.Raise(&cell);
    onCellPlaced.Invoke();
    for (ICellPlaceListener* listener :
         cell.Owner().GetComponentsInChildren<ICellPlaceListener>(true))
        listener->OnPlaced();
}

EmptyCellBehaviour* CellPlaceSystem::EmptyCellAt(const Data::Point& point) const {
    auto found = slotsAt.find(point);
    return found == slotsAt.end() || !found->second.shown ? nullptr : found->second.slot;
}

void CellPlaceSystem::RegenerateEmptyCells() {
    WatchBoard();
    const ICellsProvider::Template next = cellsProvider->PeekCell();
    // Without a tile to come there is nothing to offer.
    if (!next) {
        DestroyEmptyCells();
        return;
    }

    if (!probes)
        probes = std::make_unique<CellTemplateProbe>(
            Runtime::SceneObject::Create("Template probes", &Owner()));
    ICell& probe = probes->For(next);

    GridBehaviour& board = Board();
    candidates.Update(board.Grid(), *cellPlaceRulesSystem, emptyCellsRadius);
    // The board changed in ways that were not noted: no kept fit can be trusted.
    const bool rebuilt = candidates.FullRebuilds() != candidatesRebuilds;
    if (rebuilt) {
        candidatesRebuilds = candidates.FullRebuilds();
        fits.Clear();
    } else {
        fits.NoteChanged(candidates.Changed());
    }
    appearing.clear();
    leaving.clear();
    fits.Update(next.get(), probe, candidates, *cellPlaceRulesSystem, board.GridVisitor(),
                appearing, leaving);
    for (const Data::Point& point : leaving) SwitchOff(point);
    // Slots set out by hand stay only where the head fits.
    for (const Data::Point& point : madeByHand)
        if (!fits.Shown(point)) SwitchOff(point);
    madeByHand.clear();
    // Switched-off slots whose point is no longer offered go back to the pool.
    if (rebuilt) {
        PutAwayUnoffered();
    } else {
        for (const Data::Point& point : candidates.Changed())
            if (!candidates.Contains(point)) SwitchOff(point);
    }

    auto growth = std::make_shared<Growth>();
    growth->members.reserve(appearing.size());
    frame = {};
    for (const Data::Point& point : appearing) {
        auto found = slotsAt.find(point);
        if (found == slotsAt.end() || !found->second.shown)
            emptyCells.insert(&SetOutSlot(point, found, *growth));
    }
    Grow(std::move(growth));

    // The slot under a standing preview stays off; the preview stands in its place.
    if (EmptyCellBehaviour* covered = cellPreviewSystem->ReplacedEmptyCell())
        covered->Owner().SetActive(false);
}

void CellPlaceSystem::DestroyEmptyCells() {
    for (const auto& [point, at] : slotsAt) Release(at);
    emptyCells.clear();
    slotsAt.clear();
    madeByHand.clear();
    fits.ForgetShown();
}

void CellPlaceSystem::RemoveSlot(const Data::Point& point) {
    auto found = slotsAt.find(point);
    if (found == slotsAt.end()) return;
    Release(found->second);
    slotsAt.erase(found);
}

// Gives the slot back to the pool (unless something destroyed it) and forgets its point.
void CellPlaceSystem::Release(const AtPoint& at) {
    at.kept->at.reset();
    emptyCells.erase(at.slot);
    if (at.kept->slot) PutAway(*at.slot);
}

// A point the rules still offer keeps its slot, switched off; any other gives it back.
void CellPlaceSystem::SwitchOff(const Data::Point& point) {
    if (!candidates.Contains(point)) {
        RemoveSlot(point);
        return;
    }
    auto found = slotsAt.find(point);
    if (found == slotsAt.end() || !found->second.shown) return;
    found->second.shown = false;
    emptyCells.erase(found->second.slot);
    if (found->second.kept->slot) found->second.slot->Owner().SetActive(false);
}

void CellPlaceSystem::PutAwayUnoffered() {
    for (auto at = slotsAt.begin(); at != slotsAt.end();) {
        if (at->second.shown || candidates.Contains(at->first)) {
            ++at;
            continue;
        }
        Release(at->second);
        at = slotsAt.erase(at);
    }
}

Runtime::SceneObject& CellPlaceSystem::MakeEmptyCell(std::int32_t x, std::int32_t y) {
    const Data::Point point(x, y);
    // A point keeps one slot.
    RemoveSlot(point);
    madeByHand.push_back(point);
    auto growth = std::make_shared<Growth>();
    frame = {};
    EmptyCellBehaviour& slot = SetOutSlot(point, slotsAt.end(), *growth);
    Grow(std::move(growth));
    emptyCells.insert(&slot);
    return slot.Owner();
}

const Utils::PoolableObject& CellPlaceSystem::SlotPool() const {
    if (!cellsDescriptor || !cellsDescriptor->PoolableEmptyCell())
        throw Runtime::EmptyReferenceError("The free slots have no pooled template");
    return *cellsDescriptor->PoolableEmptyCell();
}

void CellPlaceSystem::PutAway(EmptyCellBehaviour& slot) {
    objectsPool->ReturnToPool(slot.Owner(), SlotPool());
}

// A slot switched off at the point comes on again; any other point gets one from the pool.
EmptyCellBehaviour& CellPlaceSystem::SetOutSlot(const Data::Point& point, SlotsAt::iterator at,
                                                Growth& growth) {
    Kept* entry = nullptr;
    if (at != slotsAt.end()) {
        if (at->second.kept->slot) {
            entry = at->second.kept;
            at->second.shown = true;
            at->second.slot->Owner().SetActive(true);
        } else {  // destroyed while switched off
            at->second.kept->at.reset();
            slotsAt.erase(at);
        }
    }
    if (!entry) {
        entry = &ObtainSlot();
        slotsAt.insert_or_assign(point, AtPoint{entry->slot.Get(), entry, true});
    }
    EmptyCellBehaviour& slot = *entry->slot;
    Runtime::SceneObject& object = slot.Owner();
    entry->at = point;
    // It moves now and grows; rays find it among the colliders that move until it stands.
    if (Runtime::Collider* collider = entry->collider.Get()) collider->SetStill(false);

    // Its world position is the centre of the cell on the board plane, with no rotation.
    const Runtime::SceneObject* parent = object.Parent();
    if (!parent) {
        object.SetPosition(Board().CellToPixel(point));
        object.SetRotation(Runtime::Quaternion(1, 0, 0, 0));
    } else {
        if (frame.parent != parent)
            frame = {parent, glm::inverse(parent->LocalToWorld()),
                     glm::inverse(parent->Rotation())};
        object.SetLocalPosition(
            Runtime::Vector3(frame.toLocal * Runtime::Vector4(Board().CellToPixel(point), 1)));
        object.SetLocalRotation(frame.rotation);
    }
    slot.SetPoint(point);
    object.SetLocalScale(Runtime::Vector3(1));
    const std::uint64_t id = nextGrowth++;
    *entry->growth = id;
    growth.members.push_back({&object, entry->collider, object.Life(), entry->growth, id});
    return slot;
}

CellPlaceSystem::Kept& CellPlaceSystem::ObtainSlot() {
    const Utils::PoolableObject& poolable = SlotPool();
    Runtime::SceneObject& object = objectsPool->Obtain(poolable);
    auto entry = kept.find(&object);
    if (entry != kept.end() && !entry->second.slot) {  // a destroyed copy's address again
        if (entry->second.at) slotsAt.erase(*entry->second.at);
        kept.erase(entry);
        entry = kept.end();
    }
    if (entry != kept.end() && entry->second.at) {
        auto placed = slotsAt.find(*entry->second.at);
        if (placed != slotsAt.end() && placed->second.shown)
            throw Runtime::InvalidOperationError(Runtime::Format(
                "The pool of {0} handed out a free slot still shown; free slots need a pool that "
                "grows",
                poolable.Name()));
        // A pool that does not grow hands out switched-off slots too; their point loses them.
        if (placed != slotsAt.end()) slotsAt.erase(placed);
        entry->second.at.reset();
    }
    if (entry == kept.end()) {
        EmptyCellBehaviour* made = object.GetComponent<EmptyCellBehaviour>();
        if (!made)
            throw Runtime::InvalidOperationError(
                Runtime::Format("The pooled {0} is not a free slot", poolable.Name()));
        // One tap subscription per slot object, however often the pool hands it out; a tap
        // on a slot that is not offered now previews nothing.
        Runtime::Ref<EmptyCellBehaviour> tapped(made);
        const Runtime::SubscriptionHandle handle = made->OnCellPreview.Subscribe([this, tapped] {
            EmptyCellBehaviour* target = tapped.Get();
            if (target && emptyCells.contains(target)) cellPreviewSystem->PreviewCellAt(*target);
        });
        entry =
            kept.emplace(&object, Kept{tapped, handle, object.GetComponent<Runtime::Collider>()})
                .first;
    }
    return entry->second;
}

// One action tween of 0.4 s eased by the authored curve grows every slot of the rebuild;
// then the slots stand still until they are put away, so rays find them through the grid
// of colliders that stay put however long the ring of slots is.
void CellPlaceSystem::Grow(std::shared_ptr<Growth> growth) {
    if (growth->members.empty()) return;
    using Utils::Tween::Tween;
    auto curve = std::make_shared<const Utils::Curve>(emptyCellAnimation);
    auto scale = [growth](float v) {
        for (const Growth::Member& member : growth->members)
            if (*member.alive && *member.current == member.id)
                member.node->SetLocalScale(Runtime::Vector3(v));
    };
    auto stand = [growth] {
        for (const Growth::Member& member : growth->members)
            if (*member.alive && *member.current == member.id)
                if (Runtime::Collider* collider = member.collider.Get()) collider->SetStill(true);
    };
    Tween::Add(Tween::Sequence(
        Tween::Action(
            slotGrowthDuration, [curve](float t) { return curve->Evaluate(t); }, scale),
        Tween::ImmediateAction(stand)));
}
