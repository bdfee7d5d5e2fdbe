/*
 * Turns tile placements into points and keeps the running total. A placement reaches
 * AddScoreForPlacedCell, which asks the calculator for the points and passes them with the tile's
 * position to AddScore. Initialize needs the board to exist already, because placements are scored
 * against the pointer it stores.
 */
#include "Systems/ScoreSystem/ScoreSystem.h"

#include "Data/GameData.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Grid/GridBehaviour.h"
#include "Runtime/Core/Errors.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/SceneObject.h"

void ScoreSystem::Initialize() {
    if (!scoreCalculator)
        throw Runtime::EmptyReferenceError(ToString() + " has no score calculator");
    gridBehaviour = gridCreateSystem->Grid();
    if (gridBehaviour == nullptr)
        throw Runtime::EmptyReferenceError(ToString() +
                                           " found no board: the board's system "
                                           "must be initialised first");
    ICellPlaceSystem& placement = *cellPlaceSystem;
    subscription = placement.OnCellPlaced().Subscribe(
        [this](CellBehaviour* cell) { AddScoreForPlacedCell(cell); });
    // Lets OnDestroyed tell whether the placement system was destroyed first, in which case there
    // is nothing left to unsubscribe from.
    if (auto* object = dynamic_cast<Runtime::Object*>(&placement)) subscribedLife = object->Life();
}

void ScoreSystem::OnDestroyed() {
    auto alive = subscribedLife.lock();
    if (!alive || !*alive || !cellPlaceSystem) return;
    cellPlaceSystem->OnCellPlaced().Unsubscribe(subscription);
}

void ScoreSystem::AddScore(std::uint32_t amount) {
    const std::uint32_t current = score.Value();
    score.SetValue(current + amount);
}

void ScoreSystem::AddScore(const AddScoreEvent::Payload& payload) {
    // The total changes before the callbacks run, so a receiver that reads Score() finds these
    // points included.
    AddScore(payload.score);
    onScoreAdded.Invoke(payload);
}

void ScoreSystem::AddScoreForPlacedCell(CellBehaviour* cell) {
    if (cell == nullptr) return;
    AddScoreEvent::Payload payload;
    payload.score = scoreCalculator->CalculateScoreForCell(*gridBehaviour, *cell);
    payload.position = cell->Owner().Position();
    AddScore(payload);
}

void ScoreSystem::OnSaving(Data::GameData& gameData) { gameData.score = score.Value(); }

// Replaces the total without invoking onScoreAdded, so resuming a game spawns no floating text.
void ScoreSystem::OnLoaded(const Data::GameData& gameData) { score.SetValue(gameData.score); }
