/*
 * Gives the mode providers checked access to the shared queue and passes its pop event on to their
 * own listeners.
 */
#include "Systems/CellsProviderSystem/ModeCellsProvider.h"

#include "Runtime/Core/Errors.h"
#include "Runtime/Core/TextForm.h"

CellsProviderSystem& ModeCellsProvider::Supply() const {
    CellsProviderSystem* supply = cellsProviderSystem.Get();
    if (!supply)
        throw Runtime::EmptyReferenceError(
            Runtime::Format("{0} has no queue of upcoming tiles", *this));
    return *supply;
}

// Adds to whatever the queue already holds, so a second call would lengthen it lastingly, as pops
// keep the length.
void ModeCellsProvider::FillQueue() {
    CellsProviderSystem& supply = Supply();
    for (std::int32_t i = 0; i < pendingCellsCount; ++i) supply.EnqueueCell(supply.GetRandomCell());
}

void ModeCellsProvider::OnStarted() {
    CellsProviderSystem& supply = Supply();
    // Remembers which queue the handle belongs to, so OnDestroyed unsubscribes from that one even
    // if the public cellsProviderSystem has been changed since.
    subscribedTo = &supply;
    forwarding = supply.OnPickedTopCell.Subscribe(
        [this](Template cell) { onPickedTopCell.Raise(std::move(cell)); });
}

void ModeCellsProvider::OnDestroyed() {
    if (CellsProviderSystem* supply = subscribedTo.Get())
        supply->OnPickedTopCell.Unsubscribe(forwarding);
    subscribedTo = nullptr;
}
