/*
 * Hooks an effect handler and a sound handler to the placement event of the system on its own
 * object, and keeps both handles so that destruction can take them off. Each handler quietly does
 * nothing when its authored asset is unset.
 */
#include "Systems/CellPlaceSystem/CellPlaceSystemView.h"

#include "Entities/Cell/CellBehaviour.h"
#include "Runtime/Core/Errors.h"
#include "Runtime/Core/TextForm.h"
#include "Runtime/Scene/SceneObject.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"

void CellPlaceSystemView::Initialize() {
    cellPlaceSystem = Owner().GetComponent<ICellPlaceSystem>();
    if (!cellPlaceSystem)
        throw Runtime::EmptyReferenceError(
            Runtime::Format("{0} has no placement system beside it", *this));
    placeComponent = dynamic_cast<Runtime::Component*>(cellPlaceSystem);
    particles = cellPlaceSystem->OnCellPlaced().Subscribe(
        [this](CellBehaviour* cell) { SpawnParticles(*cell); });
    sound = cellPlaceSystem->OnCellPlaced().Subscribe([this](CellBehaviour*) { PlaySound(); });
}

void CellPlaceSystemView::OnDestroyed() {
    // Still empty if Initialize threw before subscribing. The plain interface pointer cannot tell
    // whether the system is still there, so this reference is tested before that pointer is used.
    if (!placeComponent) return;
    cellPlaceSystem->OnCellPlaced().Unsubscribe(particles);
    cellPlaceSystem->OnCellPlaced().Unsubscribe(sound);
}

void CellPlaceSystemView::SpawnParticles(CellBehaviour& cell) {
    if (!placementParticles) return;
    placementParticles->Instantiate(cell.Owner().Position() + offset,
                                    Runtime::EulerToQuaternion(Runtime::Vector3(-90, 0, 0)));
}

void CellPlaceSystemView::PlaySound() {
    if (soundsSystem && cellPlaceSound) soundsSystem->PlayClip(cellPlaceSound, volume, true);
}
