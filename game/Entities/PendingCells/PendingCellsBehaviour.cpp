/*
 * Turns the supply's queue into a row of models and animates the row on each pop. OnStart builds a
 * tile for every waiting template and keeps only its model; later each pop sends the first child
 * away, adds a model for the newest template and moves the rest along. The order of the node's
 * children is the only record of the queue here, so anything else parented to this node would be
 * taken for a waiting tile.
 */
#include "Entities/PendingCells/PendingCellsBehaviour.h"

#include <vector>

#include "Core/Engine.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Entities/PendingCells/PendingCellsView.h"
#include "Runtime/Core/Log.h"
#include "Systems/CellFactory/ICellFactory.h"
#include "Utils/Tween/Tween.h"

using Utils::Tween::Interpolation;
using Utils::Tween::Tween;

void PendingCellsBehaviour::OnStart() {
    Core::Engine& engine = GetEngine();
    cellFactory = &engine.Get<ICellFactory>();
    cellsProvider = &engine.Get<ICellsProvider>();
    // Stays null when the supply is not a component; OnDestroyed then leaves the subscription
    // alone.
    subscribedTo = dynamic_cast<Runtime::Component*>(cellsProvider);
    picked = cellsProvider->OnPickedTopCell().Subscribe(
        [this](const ICellsProvider::Template& topCell) { HandleTopCellPicked(topCell); });
    // Must be found before the strip is filled, because AddCell uses it to put the still materials
    // on each model.
    pendingCellsView = Owner().GetComponent<PendingCellsView>();
    InitializePendingCells();
}

void PendingCellsBehaviour::OnDestroyed() {
    if (subscribedTo) cellsProvider->OnPickedTopCell().Unsubscribe(picked);
}

Runtime::Vector3 PendingCellsBehaviour::RowPosition(float index) const {
    return {direction.x * cellsSpacing * index, direction.y * cellsSpacing * index, 0};
}

float PendingCellsBehaviour::RowIndex(std::size_t k, std::size_t n) const {
    // The tail sits at 0 and the head farthest out. With three models and an offset of 0.3 the
    // indices are 2.3, 1 and 0, so a new tile enters at the origin and the others move outward.
    return static_cast<float>(n - 1 - k) + (k == 0 ? firstCellOffset : 0.0f);
}

void PendingCellsBehaviour::InitializePendingCells() {
    const std::vector<ICellsProvider::Template> pending = cellsProvider->GetPendingCells();
    for (std::size_t k = 0; k < pending.size(); ++k) {
        AddCell(*cellFactory->MakeCell(pending[k]), RowIndex(k, pending.size()));
        Runtime::Log::Info("Preview cell");
    }
}

// The strip keeps only the tile's model; the tile itself (its collider, its quest) goes.
void PendingCellsBehaviour::AddCell(CellBehaviour& cell, float index) {
    Runtime::SceneObject* model = cell.Model();
    if (!model) {
        Runtime::Log::Error("{0} has no Model node to show in the pending strip", cell.Owner());
        Runtime::SceneObject::Destroy(&cell.Owner());
        return;
    }
    // The model has to leave the tile before the tile is destroyed, or it would be destroyed along
    // with it.
    model->SetParent(&Owner(), false);
    Runtime::SceneObject::Destroy(&cell.Owner());
    // Starts at size zero on the strip's origin, from where PositionCell grows it and slides it to
    // its place.
    model->SetLocalScale(Runtime::Vector3(0));
    model->SetLocalEulerAngles({modelsRotation, 0, 0});
    model->SetLocalPosition(Runtime::Vector3(0));
    if (PendingCellsView* view = pendingCellsView.Get()) view->ReplaceWithStatic(*model);
    PositionCell(*model, index);
}

void PendingCellsBehaviour::PositionCell(Runtime::SceneObject& model, float index) const {
    const Runtime::Vector3 place = RowPosition(index);
    Tween::Add(Tween::Parallel(
        Tween::Scale(&model, Runtime::Vector3(modelsScaling), GrowDuration, Interpolation::Swing),
        Tween::MoveLocal(&model, Runtime::Vector2(place.x, place.y), GrowDuration,
                         Interpolation::EaseOut)));
}

// The model leaves the strip for the strip's parent, keeping its place on screen, shrinks
// and slides on in that frame (the world when the strip has no parent), and is destroyed.
void PendingCellsBehaviour::SendAway(Runtime::SceneObject& model) const {
    // Reparenting takes effect at once, so the model no longer counts among the strip's children
    // when HandleTopCellPicked goes on to add a tile and index the row.
    model.SetParent(Owner().Parent(), true);
    if (PendingCellsView* view = pendingCellsView.Get()) view->ReplaceWithDynamic(model);
    // Read after the reparenting, so the slide starts from the model's place in its new parent's
    // frame and changes only x.
    const Runtime::Vector3 from = model.LocalPosition();
    // The action runs a second later, when the model may already be gone, for example with its
    // parent; the reference lets it check first.
    Runtime::Ref<Runtime::SceneObject> leaving(&model);
    Tween::Add(Tween::Sequence(
        Tween::Parallel(
            Tween::Scale(&model, Runtime::Vector3(0), LeaveDuration, Interpolation::Swing),
            Tween::MoveLocal(&model, Runtime::Vector2(from.x + LeaveDistance, from.y),
                             LeaveDuration, Interpolation::EaseIn)),
        Tween::ImmediateAction([leaving] {
            if (leaving) Runtime::SceneObject::Destroy(leaving.Get());
        })));
}

void PendingCellsBehaviour::HandleTopCellPicked(const ICellsProvider::Template&) {
    if (Owner().ChildCount() > 0) SendAway(Owner().Child(0));
    // An empty template means there is no tile to add, and the row only closes up.
    if (ICellsProvider::Template drawn = cellsProvider->PeekLastCell())
        AddCell(*cellFactory->MakeCell(drawn), 0);
    // Read after the removal and the addition, so the indices fit the new row: the former second
    // model is now k = 0 and takes the head's extra offset.
    const std::vector<Runtime::SceneObject*> models = Owner().Children();
    for (std::size_t k = 0; k < models.size(); ++k) {
        const Runtime::Vector3 place = RowPosition(RowIndex(k, models.size()));
        Tween::Add(Tween::MoveLocal(models[k], Runtime::Vector2(place.x, place.y), GrowDuration,
                                    Interpolation::EaseOut));
    }
}
