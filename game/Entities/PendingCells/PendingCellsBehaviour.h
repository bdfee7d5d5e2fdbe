// The strip of upcoming tiles (an entity): its node's children are the models of the
// supply's queue, head first, in a row along `direction`; each pop sends the head away and
// grows a model of the newly drawn tile at the tail.
//   strip.cellsSpacing = 0.5f;   strip.modelsScaling = 0.42f;   // a PendingCellsView beside
#pragma once

#include "Core/Entity.h"
#include "Runtime/Core/Event.h"
#include "Runtime/Core/Math.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/SceneObject.h"
#include "Systems/CellsProviderSystem/ICellsProvider.h"

class CellBehaviour;
class ICellFactory;
class PendingCellsView;

class PendingCellsBehaviour : public Core::Entity {
public:
    // Looks up the tile factory and the supply, follows the supply's pops and fills the
    // strip from its queue.
    void OnStart() override;
    void OnDestroyed() override;

    // The supply's pop: the strip always lets its own first model go (the argument is not
    // used) and adds one for the supply's newest tile.
    void HandleTopCellPicked(const ICellsProvider::Template& topCell);

    // The local place of a model at row index `index`: `index` spacings along `direction`.
    Runtime::Vector3 RowPosition(float index) const;

    // Authored.
    float cellsSpacing = 0.5f;
    // Extra row positions between the head and the next model.
    float firstCellOffset = 0.3f;
    // Degrees about each model's own x axis.
    float modelsRotation = 0;
    float modelsScaling = 50;
    // Only x and y count.
    Runtime::Vector3 direction{1, 0, 0};

    static constexpr float GrowDuration = 0.3f;
    static constexpr float LeaveDuration = 1.0f;
    // How far a leaving model slides, in the units of the strip's parent.
    static constexpr float LeaveDistance = 2.0f;

private:
    void InitializePendingCells();
    // The row index of the k-th of n models (k = 0 is the head).
    float RowIndex(std::size_t k, std::size_t n) const;
    void AddCell(CellBehaviour& cell, float index);
    void PositionCell(Runtime::SceneObject& model, float index) const;
    void SendAway(Runtime::SceneObject& model) const;

    ICellFactory* cellFactory = nullptr;
    ICellsProvider* cellsProvider = nullptr;
    Runtime::Ref<PendingCellsView> pendingCellsView;
    // The supply as a component, so that a supply destroyed first is not unsubscribed from.
    Runtime::Ref<Runtime::Component> subscribedTo;
    Runtime::SubscriptionHandle picked = 0;
};
