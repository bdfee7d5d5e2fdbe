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

bool SameCurve(const Utils::Curve& a, const Utils::Curve& b) {
    const auto& x = a.Keys();
    const auto& y = b.Keys();
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (x[i].time != y[i].time || x[i].value != y[i].value || x[i].segment != y[i].segment)
            return false;
    return true;
}

}  // namespace

// The authored growth curve as an easing, made once per curve: every slot's tween shares it.
const Utils::Tween::InterpolationFunc& CellPlaceSystem::GrowthEasing() {
    if (!growthEasing || !SameCurve(growthCurve, emptyCellAnimation)) {
        growthCurve = emptyCellAnimation;
        auto curve = std::make_shared<const Utils::Curve>(emptyCellAnimation);
        growthEasing = [curve](float t) { return curve->Evaluate(t); };
    }
    return growthEasing;
}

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
    for (auto& [key, tap] : taps)
        if (EmptyCellBehaviour* slot = tap.slot.Get()) slot->OnCellPreview.Unsubscribe(tap.handle);
    taps.clear();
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
    board.AddCell(x, y, &cell);
    NoteChanged(cell.Point());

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

void CellPlaceSystem::RegenerateEmptyCells() {
    DestroyEmptyCells();
    WatchBoard();
    const ICellsProvider::Template next = cellsProvider->PeekCell();
    // Without a tile to come there is nothing to offer.
    if (!next) return;

    if (!probes)
        probes = std::make_unique<CellTemplateProbe>(
            Runtime::SceneObject::Create("Template probes", &Owner()));
    ICell& probe = probes->For(next);

    const std::vector<Data::Point>& points =
        candidates.Collect(Board().Grid(), *cellPlaceRulesSystem, emptyCellsRadius);
    // The board changed in ways that were not noted: no remembered fit can be trusted.
    if (candidates.FullRebuilds() != candidatesRebuilds) {
        candidatesRebuilds = candidates.FullRebuilds();
        fits.Clear();
    }
    for (const Data::Point& point : points)
        if (fits.Fits(next.get(), probe, point, *cellPlaceRulesSystem))
            emptyCells.insert(&SetOutSlot(point.x, point.y));

    if (const EmptyCellBehaviour* covered = cellPreviewSystem->ReplacedEmptyCell()) {
        for (EmptyCellBehaviour* slot : emptyCells)
            if (slot->Point() == covered->Point()) slot->Owner().SetActive(false);
    }
}

void CellPlaceSystem::DestroyEmptyCells() {
    for (EmptyCellBehaviour* slot : emptyCells) slot->Owner().SetActive(false);
    emptyCells.clear();
}

Runtime::SceneObject& CellPlaceSystem::MakeEmptyCell(std::int32_t x, std::int32_t y) {
    EmptyCellBehaviour& slot = SetOutSlot(x, y);
    emptyCells.insert(&slot);
    return slot.Owner();
}

EmptyCellBehaviour& CellPlaceSystem::SetOutSlot(std::int32_t x, std::int32_t y) {
    if (!cellsDescriptor || !cellsDescriptor->PoolableEmptyCell())
        throw Runtime::EmptyReferenceError("The free slots have no pooled template");
    const Utils::PoolableObject& poolable = *cellsDescriptor->PoolableEmptyCell();
    EmptyCellBehaviour* slot = objectsPool->Obtain<EmptyCellBehaviour>(poolable);
    if (!slot)
        throw Runtime::InvalidOperationError(
            Runtime::Format("The pooled {0} is not a free slot", poolable.Name()));

    Runtime::SceneObject& object = slot->Owner();
    slot->SetPoint(Data::Point(x, y));
    object.SetPosition(Board().CellToPixel(x, y));
    object.SetRotation(Runtime::Quaternion(1, 0, 0, 0));
    object.SetLocalScale(Runtime::Vector3(1));

    Runtime::Ref<Runtime::SceneObject> grown(&object);
    Utils::Tween::Tween::Add(
        Utils::Tween::Tween::Action(slotGrowthDuration, GrowthEasing(), [grown](float v) {
            if (Runtime::SceneObject* node = grown.Get()) node->SetLocalScale(Runtime::Vector3(v));
        }));

    // One tap subscription per slot object, however often the pool hands it out; a tap on a
    // slot that is not offered now previews nothing.
    if (!taps.contains(slot)) {
        Runtime::Ref<EmptyCellBehaviour> tapped(slot);
        const Runtime::SubscriptionHandle handle = slot->OnCellPreview.Subscribe([this, tapped] {
            EmptyCellBehaviour* target = tapped.Get();
            if (target && emptyCells.contains(target)) cellPreviewSystem->PreviewCellAt(*target);
        });
        taps.emplace(slot, Tap{tapped, handle});
    }
    return *slot;
}
