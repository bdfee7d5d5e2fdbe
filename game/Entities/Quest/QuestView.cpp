/*
 * Connects a quest tile's Quest with the marker shown over it and with handlers authored on the
 * view. Quest events are relayed outward and, at the end of the quest, also start the marker's
 * animation. Previewing or placing the tile runs ShowIndicator, which creates the marker once,
 * then repositions and recounts it. Turns and placements of other tiles refresh only the number.
 * The placement subscription lasts until the first placement after the quest has ended, or until
 * the view is destroyed.
 */
#include "Entities/Quest/QuestView.h"

#include "Core/EngineBehaviour.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Quest/Quest.h"
#include "Runtime/Core/Errors.h"
#include "Runtime/Core/TextForm.h"
#include "Runtime/Scene/SceneObject.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Systems/CellPreviewSystem/CellPreviewViewSystem.h"

void QuestView::OnCreated() {
    quest = Owner().GetComponent<Quest>();
    if (quest) {
        quest->OnQuestAssigned.Subscribe(
            [this](const QuestDescriptor* descriptor) { questAssigned.Invoke(descriptor); });
        quest->OnQuestCompleted.Subscribe([this](const QuestDescriptor* descriptor) {
            // Authored handlers run before the marker is looked up, so one that removes the marker
            // leaves nothing to animate. There is also no marker if the tile was never previewed
            // or placed while its quest was active.
            questCompleted.Invoke(descriptor);
            if (QuestIndicator* indicator = questIndicator.Get())
                indicator->PlayCompletedAnimation();
        });
        quest->OnQuestFailed.Subscribe([this](const QuestDescriptor* descriptor) {
            questFailed.Invoke(descriptor);
            if (QuestIndicator* indicator = questIndicator.Get()) indicator->PlayFailedAnimation();
        });
    }
    // A template copy made outside a game (a probe, a test) has no placements to follow.
    if (Core::EngineBehaviour::Instance() != nullptr &&
        Core::EngineBehaviour::TryGet<ICellPlaceSystem>(cellPlaceSystem)) {
        // The interface pointer alone can't show whether the system still exists, so its component
        // side is kept as the reference OnDestroyed tests.
        cellPlaceComponent = dynamic_cast<Runtime::Component*>(cellPlaceSystem);
        placements = cellPlaceSystem->OnCellPlaced().Subscribe(
            [this](CellBehaviour* placed) { HandleOtherCellPlaced(placed); });
        CellPreviewViewSystem* view = nullptr;
        if (Core::EngineBehaviour::TryGet<CellPreviewViewSystem>(view)) previewView = view;
    }
}

void QuestView::OnDestroyed() {
    // An empty reference means the system is gone or HandleOtherCellPlaced has already
    // unsubscribed; in both cases cellPlaceSystem must not be used here.
    if (cellPlaceComponent) cellPlaceSystem->OnCellPlaced().Unsubscribe(placements);
    if (QuestIndicator* indicator = questIndicator.Get())
        Runtime::SceneObject::Destroy(&indicator->Owner());
    questIndicator = nullptr;
}

bool QuestView::IsActive() const { return quest != nullptr && quest->IsQuestActive(); }

void QuestView::OnPlaced() { ShowIndicator(); }

void QuestView::OnPreview() { ShowIndicator(); }

// Turning leaves the tile where it is, so the marker isn't moved; without a marker nothing
// happens.
void QuestView::OnPreviewRotate() { UpdateCount(); }

void QuestView::ShowIndicator() {
    if (!IsActive()) return;
    if (!questIndicator) CreateIndicator();
    MoveIndicator();
    UpdateCount();
}

void QuestView::CreateIndicator() {
    if (!IsActive())
        throw Runtime::InvalidOperationError(
            "Quest should contain a quest descriptor, but found none");
    if (!questIndicatorTemplate)
        throw Runtime::EmptyReferenceError(Runtime::Format("{0} has no marker template", *this));
    const Runtime::Vector3 tile = Owner().Position();
    Runtime::SceneObject& marker = questIndicatorTemplate->Instantiate(
        Runtime::Vector3(tile.x, 0, tile.z), Runtime::Quaternion(1, 0, 0, 0));
    questIndicator = marker.GetComponentInChildren<QuestIndicator>(true);
    if (!questIndicator) {
        // Nothing else refers to the new copy yet, so throwing without destroying it would leave
        // it in the scene.
        Runtime::SceneObject::Destroy(&marker);
        throw Runtime::EmptyReferenceError(
            Runtime::Format("{0}: the marker template has no QuestIndicator", *this));
    }
}

void QuestView::MoveIndicator() {
    QuestIndicator* indicator = questIndicator.Get();
    const std::shared_ptr<const QuestDescriptor>& descriptor = quest->QuestDescriptor();
    if (!indicator || !descriptor) return;
    const Runtime::Vector3 tile = Owner().Position();
    // The tile's own height is ignored: a tile at (4, 1, 6) with offset (0, 2, 0.5) puts the
    // marker at (4, 2, 6.5).
    indicator->Show(
        *descriptor,
        Runtime::Vector3(tile.x + indicatorOffset.x, indicatorOffset.y, tile.z + indicatorOffset.z),
        0);
}

void QuestView::UpdateCount(std::optional<Data::Point> placed) {
    // This check also protects LeftCells, which uses quest unchecked: a marker is only ever made
    // when there is a quest.
    if (QuestIndicator* indicator = questIndicator.Get())
        indicator->CellsLeft.Set(LeftCells(placed));
}

std::int32_t QuestView::LeftCells(std::optional<Data::Point> placed) {
    const QuestDescriptor* descriptor = quest->QuestDescriptor().get();
    CellBehaviour* tile = quest->Cell();
    CellPreviewViewSystem* view = previewView.Get();
    if (view && tile && descriptor && descriptor->CellSection())
        if (const auto found = view->RegionSizeAt(*tile, *descriptor->CellSection()))
            return quest->LeftCells(*found);
    // Reached when there is no preview system, tile or section, or when the preview has no region
    // size for this tile.
    return quest->LeftCellsNow(placed);
}

void QuestView::HandleOtherCellPlaced(CellBehaviour* placed) {
    // An ended quest never counts again, so the view stops following placements: the board's
    // ended quests then cost a placement nothing.
    if (quest &&
        (quest->State() == QuestState::Completed || quest->State() == QuestState::Failed)) {
        cellPlaceSystem->OnCellPlaced().Unsubscribe(placements);
        // Clearing the reference keeps OnDestroyed from unsubscribing the same handle again. A
        // quest in state None doesn't get here, so the view keeps listening in case one becomes
        // active.
        cellPlaceComponent = nullptr;
        return;
    }
    // Only a tile put on one of the region's open points changes the count (asked before the
    // marker, which costs more to look at).
    if (IsActive() && (!placed || quest->MayChangeAt(placed->Point())) && questIndicator)
        UpdateCount(placed ? std::optional(placed->Point()) : std::nullopt);
}
