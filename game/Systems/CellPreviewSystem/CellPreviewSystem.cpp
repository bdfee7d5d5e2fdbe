/*
 * Carries one preview tile from its making out of the supply's peeked head, through moves and
 * turns, to its replacement by a placed tile. Slot taps enter through PreviewCellAt, while input
 * on the tile itself comes back through the controller events that MakePreviewCell subscribes to.
 * These paths share previewCell, rotations and replacedCellPoint: the rotation list belongs to the
 * preview's present point, and replacedCellPoint names the slot switched off beneath it.
 * MovePreviewCell destroys the preview when no rotation is legal, so its callers test HasPreview
 * before going on.
 */
#include "Systems/CellPreviewSystem/CellPreviewSystem.h"

#include <algorithm>
#include <cmath>

#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Cell/EmptyCellBehaviour.h"
#include "Entities/Grid/GridBehaviour.h"
#include "Entities/PreviewCell/PlacementIndicator.h"
#include "Entities/PreviewCell/PreviewCellBehaviour.h"
#include "Runtime/Core/Errors.h"
#include "Runtime/Core/Math.h"
#include "Runtime/Scene/SceneObject.h"
#include "Systems/CellPreviewSystem/PreviewCellAnimator.h"
#include "Utils/CanvasUtils.h"
#include "Utils/Tween/Tween.h"

namespace {

// The fall and the growth of a moved preview share this length, so they end together.
constexpr float dropDuration = 0.2f;
constexpr float turnDuration = 0.3f;

// One rotation step is a sixth of a full turn: rotation 2 gives 120 degrees about the vertical
// axis.
Runtime::Vector3 Turned(std::int32_t rotation) {
    return Runtime::Vector3(0, static_cast<float>(rotation) * 60.0f, 0);
}

}  // namespace

void CellPreviewSystem::Initialize() { mainCamera = Runtime::Camera::Main(); }

bool CellPreviewSystem::Paused() const {
    // A scene without a pause system is never paused.
    return pauseSystem && pauseSystem->Paused();
}

GridBehaviour& CellPreviewSystem::Board() const {
    GridBehaviour* board = gridCreateSystem->Grid();
    if (!board) throw Runtime::EmptyReferenceError("There is no board to preview tiles on");
    return *board;
}

// Get brings a cursor left past the end of a shorter list back to the first rotation, so
// that the next turn starts from the rotation shown.
std::int32_t CellPreviewSystem::Rotation() const {
    // The list is empty when nothing legal is held, and Get is not asked then; 0 stands for no
    // turn.
    return rotations.Count() == 0 ? 0 : rotations.Get();
}

// Slots are looked up by point each time, so no slot pointer is held here across
// RegenerateEmptyCells.
EmptyCellBehaviour* CellPreviewSystem::SlotAt(const std::optional<Data::Point>& point) const {
    if (!point || !cellPlaceSystem) return nullptr;
    return cellPlaceSystem->EmptyCellAt(*point);
}

std::vector<ICellPreviewListener*> CellPreviewSystem::Listeners() const {
    CellBehaviour* cell = previewCell.Get();
    if (!cell) return {};
    return cell->Owner().GetComponentsInChildren<ICellPreviewListener>(true);
}

// Shows the head on the tapped slot, reusing the present preview if there is one. Either branch
// may leave no preview, and then the tapped slot is left as it was.
void CellPreviewSystem::PreviewCellAt(EmptyCellBehaviour& emptyCell) {
    if (Paused()) return;
    const Data::Point point = emptyCell.Point();
    if (HasPreview())
        MovePreviewCell(point);
    else
        MakePreviewCell(point);
    // The head fits nowhere here: nothing stands on the slot.
    if (!HasPreview()) return;

    for (ICellPreviewListener* listener : Listeners()) listener->OnPreview();

    EmptyCellBehaviour* covered = SlotAt(replacedCellPoint);
    // Tapping the slot already covered has replayed the drop and told the tile's listeners, but
    // the slots stay as they are and neither the event nor the callback is raised.
    if (covered == &emptyCell) return;
    if (covered) covered->Owner().SetActive(true);
    replacedCellPoint = point;
    emptyCell.Owner().SetActive(false);

    onPreviewEvent.Raise(previewCell.Get());
    onPreview.Invoke();
}

void CellPreviewSystem::MakePreviewCell(const Data::Point& point) {
    DestroyPreviewCell();
    // The old slot stays off while one preview replaces another; if the new one fits nowhere,
    // HidePreviewCell switches it on again.
    if (EmptyCellBehaviour* covered = SlotAt(replacedCellPoint)) covered->Owner().SetActive(false);

    // Peeking leaves the head in the supply; PlacePreview is what pops it.
    CellBehaviour* cell = cellFactory->MakeCell(cellsProvider->PeekCell());
    if (!cell) throw Runtime::InvalidOperationError("The tile factory made no preview tile");
    previewCell = cell;
    Runtime::SceneObject& tile = cell->Owner();
    tile.SetPosition(Runtime::Vector3(0));
    tile.SetRotation(Runtime::Quaternion(1, 0, 0, 0));
    tile.SetParent(&Board().Owner(), true);

    MovePreviewCell(point);
    // The move may have destroyed the tile, so cell and tile must not be used past this point
    // without the check.
    if (!HasPreview()) return;

    // Taken before the controller is instantiated, so the list holds the listeners found on the
    // tile by then.
    rotateListeners.clear();
    for (ICellPreviewListener* listener : Listeners())
        rotateListeners.emplace_back(dynamic_cast<Runtime::Component*>(listener), listener);

    if (previewControllerTemplate) {
        Runtime::SceneObject& copy = previewControllerTemplate->Instantiate(&tile);
        if (PreviewCellBehaviour* behaviour =
                copy.GetComponentInChildren<PreviewCellBehaviour>(true)) {
            controller = behaviour;
            behaviour->SetPlacementIndicator(previewProgressIndicator.Get());
            behaviour->OnCellRotate.Subscribe([this] { RotatePreview(); });
            behaviour->OnCellSpawn.Subscribe([this] { PlacePreview(); });
            behaviour->OnTouchDown.Subscribe([this] { PositionIndicator(); });
        }
    }

    if (PreviewCellAnimator* animator = previewCellAnimator.Get()) animator->target = cell->Model();
}

void CellPreviewSystem::MovePreviewCell(const Data::Point& point) {
    CellBehaviour* cell = previewCell.Get();
    if (!cell) return;
    // The point is set first because the rules judge the tile where it says it stands.
    cell->SetPoint(point);
    std::vector<std::int32_t> legal = cellPlaceRulesSystem->GetAvailableRotations(*cell);
    if (legal.empty()) {
        HidePreviewCell();
        rotations.Reset();
        return;
    }
    rotations.Set(std::move(legal));
    cell->SetCellRotation(Rotation());
    ++*turnGeneration;  // a turn under way would end at the old rotation

    GridBehaviour& board = Board();
    Runtime::SceneObject& tile = cell->Owner();
    tile.SetParent(&board.Owner(), true);
    tile.SetEulerAngles(Turned(Rotation()));
    // The tile starts at zero size, raised by previewVerticalOffset above the centre, and the
    // tweens below bring it down to full size.
    tile.SetLocalScale(Runtime::Vector3(0));
    const Runtime::Vector3 centre = board.CellToPixel(point);
    tile.SetPosition(centre + Runtime::Vector3(0, previewVerticalOffset, 0));

    using Utils::Tween::Interpolation;
    using Utils::Tween::Tween;
    Tween::Add(Tween::Parallel(
        Tween::Move(&tile, centre, dropDuration, Interpolation::EaseOut),
        Tween::Scale(&tile, Runtime::Vector3(1), dropDuration, Interpolation::Swing)));
}

void CellPreviewSystem::DestroyPreviewCell() {
    if (CellBehaviour* cell = previewCell.Get()) Runtime::SceneObject::Destroy(&cell->Owner());
    previewCell = nullptr;
    controller = nullptr;
    rotateListeners.clear();
}

void CellPreviewSystem::HidePreviewCell() {
    DestroyPreviewCell();
    if (EmptyCellBehaviour* covered = SlotAt(replacedCellPoint)) covered->Owner().SetActive(true);
    // Nothing covers the slot any more.
    replacedCellPoint.reset();
}

// Turns the preview about the vertical axis to `degrees` the shorter way, over 0.3 s. A turn
// still running when the preview moves or turns again stops where it is, so the model
// always ends at the rotation the preview holds.
void CellPreviewSystem::TurnTo(float degrees) {
    CellBehaviour* cell = previewCell.Get();
    if (!cell) return;
    // Taking a new number ends an earlier turn: its callback compares its own number with the
    // shared counter and returns.
    const std::uint64_t turn = ++*turnGeneration;
    std::shared_ptr<const std::uint64_t> current = turnGeneration;
    Runtime::Ref<Runtime::SceneObject> node(&cell->Owner());
    // The start angle is read at the first step that runs and shared between steps, so the later
    // ones measure from the same angle.
    auto from = std::make_shared<std::optional<float>>();
    using Utils::Tween::Interpolation;
    using Utils::Tween::Tween;
    Tween::Add(Tween::Action(turnDuration, Interpolation::EaseIn, [=](float progress) {
        Runtime::SceneObject* tile = node.Get();
        if (!tile || *current != turn) return;
        if (!*from) *from = tile->EulerAngles().y;
        float d = degrees - **from;
        // Brings the difference into 0 to 360, and the next line takes the shorter way. From 300
        // to 0: -300 becomes 60, ending at 360, the same heading as 0. From 60 to 300: 240 becomes
        // -120, ending at -60.
        d -= std::floor(d / 360.0f) * 360.0f;
        if (d > 180) d -= 360;
        tile->SetEulerAngles(Turned(0) +
                             Runtime::Vector3(0, **from + d * std::clamp(progress, 0.0f, 1.0f), 0));
    }));
}

void CellPreviewSystem::RotatePreview() {
    if (Paused()) return;
    CellBehaviour* cell = previewCell.Get();
    if (!cell) return;
    rotations.Next();
    // The tile's logical rotation changes at once, so listeners told below see the new one while
    // the model is still turning.
    cell->SetCellRotation(Rotation());

    TurnTo(static_cast<float>(Rotation()) * 60.0f);

    onPreviewRotateEvent.Raise(cell);
    onPreviewRotate.Invoke();
    // The raw listener pointer cannot tell whether its component still exists; the reference kept
    // beside it can, and is tested first.
    for (auto& [component, listener] : rotateListeners)
        if (component) listener->OnPreviewRotate();
}

// Projects the preview's world position onto the canvas and puts the ring there; without a ring,
// preview, canvas or camera it does nothing.
void CellPreviewSystem::PositionIndicator() {
    if (Paused()) return;
    PlacementIndicator* indicator = previewProgressIndicator.Get();
    CellBehaviour* cell = previewCell.Get();
    if (!indicator || !cell || !canvas || !mainCamera) return;
    const Runtime::Vector2 onCanvas =
        Utils::CanvasUtils::WorldToCanvasPosition(*canvas, *mainCamera, cell->Owner().Position());
    // Interface elements stand where their rectangle says; other nodes by position.
    if (auto* rect = indicator->Owner().GetComponent<Runtime::InterfaceRect>())
        rect->anchoredPosition = onCanvas;
    else
        indicator->Owner().SetLocalPosition(Runtime::Vector3(onCanvas, 0));
}

void CellPreviewSystem::PlacePreview() {
    // The ring goes even when placement is locked or no preview is left.
    if (PlacementIndicator* indicator = previewProgressIndicator.Get()) indicator->Hide();
    if (lockedPlacement) return;
    CellBehaviour* cell = previewCell.Get();
    if (!cell) return;

    // Point and rotation are copied out first, since the tile holding the point is destroyed and
    // the rotation list is reset further down.
    const Data::Point point = cell->Point();
    const std::int32_t rotation = Rotation();
    DestroyPreviewCell();
    // Unlike HidePreviewCell, this keeps the slot off, because the placed tile takes its point.
    if (EmptyCellBehaviour* covered = SlotAt(replacedCellPoint)) covered->Owner().SetActive(false);
    replacedCellPoint.reset();

    const ICellsProvider::Template popped = cellsProvider->PopCell();
    CellBehaviour* placed = cellFactory->MakeCell(popped);
    if (!placed) throw Runtime::InvalidOperationError("The tile factory made no tile to place");
    cellPlaceSystem->PlaceCellAt(*placed, point.x, point.y, rotation);
    // The free slots are rebuilt after the tile is on the board, so that they take it into
    // account, and the count is reported after that.
    cellPlaceSystem->RegenerateEmptyCells();
    cellsProvider->NotifyCellsCountChange();
    rotations.Reset();
}

void CellPreviewSystem::OnEndGame() {
    // Looked up before HidePreviewCell, which switches this slot on and forgets its point; the
    // last line switches it off again.
    EmptyCellBehaviour* covered = SlotAt(replacedCellPoint);
    HidePreviewCell();
    if (PlacementIndicator* indicator = previewProgressIndicator.Get()) indicator->Hide();
    if (covered) covered->Owner().SetActive(false);
}
