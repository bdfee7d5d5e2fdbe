// What the three mode providers share: the authored queue length and shared queue, the
// queue operations passed straight to it, and the forwarding of its OnPickedTopCell to the
// provider's own event from the moment the provider starts, so that the event fires once
// per pop, whoever popped. Each mode adds its limit (stock, clock) on top.
#pragma once

#include <cstdint>

#include "Core/System.h"
#include "Runtime/Core/Event.h"
#include "Runtime/Scene/Object.h"
#include "Systems/CellsProviderSystem/CellsProviderSystem.h"
#include "Systems/CellsProviderSystem/ICellsProvider.h"

class ModeCellsProvider : public Core::System, public ICellsProvider {
public:
    Runtime::Event<Template>& OnPickedTopCell() override { return onPickedTopCell; }
    Template PeekCell() override { return Supply().PeekCell(); }
    Template PeekLastCell() override { return Supply().PeekLastCell(); }
    std::vector<Template> GetPendingCells() override { return Supply().GetPendingCells(); }
    void EnqueueCell(Template cell) { Supply().EnqueueCell(std::move(cell)); }

    void OnStarted() override;
    void OnDestroyed() override;

    // Authored: the length of the queue and the shared queue.
    std::int32_t pendingCellsCount = 2;
    Runtime::Ref<CellsProviderSystem> cellsProviderSystem;

protected:
    // The shared queue; an unset one is an empty-reference error.
    CellsProviderSystem& Supply() const;
    // Draws pendingCellsCount templates into the queue.
    void FillQueue();

private:
    Runtime::Event<Template> onPickedTopCell;
    Runtime::Ref<CellsProviderSystem> subscribedTo;
    Runtime::SubscriptionHandle forwarding = 0;
};
