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
#include "Systems/CellPlaceSystem/MouseClickListener.h"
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
    for (Kept& entry : kept)
        if (EmptyCellBehaviour* slot = entry.slot.Get()) slot->OnCellPreview.Unsubscribe(entry.tap);
    slotAt.Clear();
    kept.clear();
    keptOf.clear();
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

CellPlaceSystem::Kept* CellPlaceSystem::KeptAt(const Data::Point& point) {
    const std::uint32_t* index = slotAt.Find(point);
    return index ? &kept[*index] : nullptr;
}

EmptyCellBehaviour* CellPlaceSystem::EmptyCellAt(const Data::Point& point) const {
    const std::uint32_t* index = slotAt.Find(point);
    return index && kept[*index].shown ? kept[*index].slot.Get() : nullptr;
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
    changes.Clear();
    fits.Update(next.get(), probe, candidates, *cellPlaceRulesSystem, board.GridVisitor(), changes);
    auto growth = std::make_shared<Growth>();
    growth->members.reserve(changes.appear.size());
    frame = {};
    // A slot that leaves moves, still on, to an appearing point that holds a switched-off
    // slot, and that slot takes the point left: the same points show and hide as if one
    // slot were switched off and the other on, at the cost of two moves.
    arriving.clear();
    std::size_t nextAppearing = 0;
    for (const Data::Point& point : changes.leave) {
        Kept* from = KeptAt(point);
        Kept* to = from && from->shown && from->slot ? NextSwitchedOff(nextAppearing) : nullptr;
        if (to)
            Exchange(*from, *to, *growth);
        else
            Hide(point);
    }
    arriving.insert(arriving.end(),
                    changes.appear.begin() + static_cast<std::ptrdiff_t>(nextAppearing),
                    changes.appear.end());
    for (const Data::Point& point : changes.gone) RemoveSlot(point);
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

    for (const Data::Point& point : arriving) {
        const Kept* at = KeptAt(point);
        if (!at || !at->shown) emptyCells.insert(&SetOutSlot(point, *growth));
    }
    Grow(std::move(growth));

    // The slot under a standing preview stays off; the preview stands in its place.
    if (EmptyCellBehaviour* covered = cellPreviewSystem->ReplacedEmptyCell())
        covered->Owner().SetActive(false);
}

void CellPlaceSystem::DestroyEmptyCells() {
    for (Kept& entry : kept)
        if (entry.placed) Release(entry);
    emptyCells.clear();
    slotAt.Clear();
    madeByHand.clear();
    fits.ForgetShown();
}

void CellPlaceSystem::RemoveSlot(const Data::Point& point) {
    if (Kept* entry = KeptAt(point)) Release(*entry);
}

// Gives the slot back to the pool (unless something destroyed it) and forgets its point.
void CellPlaceSystem::Release(Kept& entry) {
    slotAt.Erase(entry.point);
    entry.placed = false;
    entry.shown = false;
    emptyCells.erase(entry.listed);
    if (EmptyCellBehaviour* slot = entry.slot.Get())
        objectsPool->ReturnToPool(slot->Owner(), SlotPool());
}

// A point the rules still offer keeps its slot, switched off; any other gives it back.
void CellPlaceSystem::SwitchOff(const Data::Point& point) {
    if (candidates.Contains(point))
        Hide(point);
    else
        RemoveSlot(point);
}

// Switches the point's slot off and keeps it there for a later head.
void CellPlaceSystem::Hide(const Data::Point& point) {
    Kept* entry = KeptAt(point);
    if (!entry || !entry->shown) return;
    entry->shown = false;
    emptyCells.erase(entry->listed);
    if (EmptyCellBehaviour* slot = entry->slot.Get()) slot->Owner().SetActive(false);
}

void CellPlaceSystem::PutAwayUnoffered() {
    for (Kept& entry : kept) {
        if (!entry.placed || entry.shown || candidates.Contains(entry.point)) continue;
        Release(entry);
    }
}

Runtime::SceneObject& CellPlaceSystem::MakeEmptyCell(std::int32_t x, std::int32_t y) {
    const Data::Point point(x, y);
    // A point keeps one slot.
    RemoveSlot(point);
    madeByHand.push_back(point);
    auto growth = std::make_shared<Growth>();
    frame = {};
    EmptyCellBehaviour& slot = SetOutSlot(point, *growth);
    Grow(std::move(growth));
    emptyCells.insert(&slot);
    return slot.Owner();
}

const Utils::PoolableObject& CellPlaceSystem::SlotPool() const {
    if (!cellsDescriptor || !cellsDescriptor->PoolableEmptyCell())
        throw Runtime::EmptyReferenceError("The free slots have no pooled template");
    return *cellsDescriptor->PoolableEmptyCell();
}

// The record of the next appearing point, from `next` on, that holds a switched-off slot;
// the points passed over are set out as usual.
CellPlaceSystem::Kept* CellPlaceSystem::NextSwitchedOff(std::size_t& next) {
    while (next < changes.appear.size()) {
        const Data::Point& point = changes.appear[next++];
        Kept* at = KeptAt(point);
        if (at && !at->shown && at->slot) return at;
        arriving.push_back(point);
    }
    return nullptr;
}

// The shown slot `from` moves to the point of the switched-off slot `to` and grows in there;
// `to` stands at the point left, still off.
void CellPlaceSystem::Exchange(Kept& from, Kept& to, Growth& growth) {
    const Data::Point left = from.point;
    from.point = to.point;
    to.point = left;
    slotAt.Put(from.point, IndexOf(from));
    slotAt.Put(to.point, IndexOf(to));
    Stand(to);
    // The slot under a standing preview is off while shown.
    from.slot->Owner().SetActive(true);
    GrowAt(from, growth);
}

// A slot switched off at the point comes on again; any other point gets one from the pool.
EmptyCellBehaviour& CellPlaceSystem::SetOutSlot(const Data::Point& point, Growth& growth) {
    Kept* entry = KeptAt(point);
    if (entry && entry->slot) {
        entry->shown = true;
        entry->slot->Owner().SetActive(true);
    } else {
        if (entry) {  // destroyed while switched off
            entry->placed = false;
            slotAt.Erase(point);
        }
        const std::uint32_t index = ObtainSlot();
        entry = &kept[index];
        entry->point = point;
        entry->placed = true;
        entry->shown = true;
        slotAt.Put(point, index);
    }
    GrowAt(*entry, growth);
    return *entry->slot;
}

std::uint32_t CellPlaceSystem::IndexOf(const Kept& entry) const {
    return static_cast<std::uint32_t>(&entry - kept.data());
}

// The slot moves to its point now and grows in there; rays find it among the colliders that
// move until it stands.
void CellPlaceSystem::GrowAt(Kept& entry, Growth& growth) {
    if (Runtime::Collider* collider = entry.collider.Get()) collider->SetStill(false);
    Stand(entry);
    entry.slot->Owner().SetLocalScale(Runtime::Vector3(1));
    entry.growth = nextGrowth++;
    growth.members.push_back({IndexOf(entry), entry.growth});
}

// The slot's world position is the centre of the cell of its point on the board plane, with no
// rotation. A press on it at another point is no tap here.
void CellPlaceSystem::Stand(Kept& entry) {
    EmptyCellBehaviour& slot = *entry.slot;
    const Data::Point& point = entry.point;
    if (slot.Point() != point)
        if (MouseClickListener* clicks = entry.clicks.Get()) clicks->CancelPress();
    Runtime::SceneObject& object = slot.Owner();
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
}

// The record of the next object the pool hands out, made the first time it comes.
std::uint32_t CellPlaceSystem::ObtainSlot() {
    const Utils::PoolableObject& poolable = SlotPool();
    Runtime::SceneObject& object = objectsPool->Obtain(poolable);
    auto found = keptOf.find(&object);
    if (found != keptOf.end()) {
        Kept& entry = kept[found->second];
        if (!entry.slot) {  // a destroyed copy's address again: its record starts over
            if (entry.placed) slotAt.Erase(entry.point);
            entry.placed = entry.shown = false;
        } else {
            if (entry.placed) {
                if (entry.shown)
                    throw Runtime::InvalidOperationError(Runtime::Format(
                        "The pool of {0} handed out a free slot still shown; free slots need a "
                        "pool that grows",
                        poolable.Name()));
                // A pool that does not grow hands out switched-off slots too; their point
                // loses them.
                slotAt.Erase(entry.point);
                entry.placed = false;
            }
            return found->second;
        }
    }
    EmptyCellBehaviour* made = object.GetComponent<EmptyCellBehaviour>();
    if (!made)
        throw Runtime::InvalidOperationError(
            Runtime::Format("The pooled {0} is not a free slot", poolable.Name()));
    // One tap subscription per slot object, however often the pool hands it out; a tap on a
    // slot that is not offered now previews nothing.
    Runtime::Ref<EmptyCellBehaviour> tapped(made);
    const Runtime::SubscriptionHandle handle = made->OnCellPreview.Subscribe([this, tapped] {
        EmptyCellBehaviour* target = tapped.Get();
        if (target && emptyCells.contains(target)) cellPreviewSystem->PreviewCellAt(*target);
    });
    Kept entry;
    entry.slot = tapped;
    entry.listed = made;
    entry.collider = object.GetComponent<Runtime::Collider>();
    entry.clicks = object.GetComponent<MouseClickListener>();
    entry.object = &object;
    entry.tap = handle;
    if (found != keptOf.end()) {
        kept[found->second] = std::move(entry);
        return found->second;
    }
    const auto index = static_cast<std::uint32_t>(kept.size());
    kept.push_back(std::move(entry));
    keptOf.emplace(&object, index);
    return index;
}

// One action tween of 0.4 s eased by the authored curve grows every slot of the rebuild;
// then the slots stand still until they are put away, so rays find them through the grid
// of colliders that stay put however long the ring of slots is.
void CellPlaceSystem::Grow(std::shared_ptr<Growth> growth) {
    if (growth->members.empty()) return;
    using Utils::Tween::Tween;
    auto curve = std::make_shared<const Utils::Curve>(emptyCellAnimation);
    // Each member still this growth's: its record, read through the system while it lives.
    auto each = [system = Runtime::Ref<CellPlaceSystem>(this), growth](auto call) {
        if (CellPlaceSystem* self = system.Get())
            for (const Growth::Member& member : growth->members)
                if (const Kept& entry = self->kept[member.kept]; entry.growth == member.id)
                    call(entry);
    };
    auto scale = [each](float v) {
        each([v](const Kept& entry) {
            if (Runtime::SceneObject* object = entry.object.Get())
                object->SetLocalScale(Runtime::Vector3(v));
        });
    };
    auto stand = [each] {
        each([](const Kept& entry) {
            if (Runtime::Collider* collider = entry.collider.Get()) collider->SetStill(true);
        });
    };
    Tween::Add(Tween::Sequence(
        Tween::Action(
            slotGrowthDuration, [curve](float t) { return curve->Evaluate(t); }, scale),
        Tween::ImmediateAction(stand)));
}
