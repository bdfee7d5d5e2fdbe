/*
 * Tells a tap, a hold and a drag apart from one press flag and one timer. A press sets the flag,
 * Update lets the timer run while it is set, and a drag or a release clears both.
 */
#include "Entities/PreviewCell/PreviewCellBehaviour.h"

#include <glm/geometric.hpp>

#include "Entities/PreviewCell/PlacementIndicator.h"
#include "Runtime/Core/Time.h"
#include "Runtime/Platform/Input.h"

void PreviewCellBehaviour::Update() {
    if (PlacementIndicator* indicator = placementIndicator.Get()) indicator->progress = Progress();
    if (!isMouseDown) return;
    time += Runtime::Time::DeltaTime();
    if (time >= spawnDelay) {
        // Raised before the timer is cleared, so a handler that asks for Progress still sees the
        // completed hold.
        OnCellSpawn.Raise();
        time = 0;
    }
}

void PreviewCellBehaviour::OnPointerDown(const Runtime::PointerEvent& event) {
    start = Runtime::Vector3(event.position, 0);
    StartRoutine(Press());
}

Runtime::Routine PreviewCellBehaviour::Press() {
    isMouseDown = true;
    OnTouchDown.Raise();
    if (PlacementIndicator* indicator = placementIndicator.Get()) indicator->Show();
    co_await Runtime::NextFrame();
}

void PreviewCellBehaviour::OnPointerDrag(const Runtime::PointerEvent& event) {
    if (!isMouseDown) return;
    // Measured from where the press began, so slow movement adds up; a distance of exactly the
    // threshold does not cancel.
    if (glm::distance(Runtime::Vector3(event.position, 0), start) <= cancelThreshold) return;
    // With the flag cleared, the release that follows does nothing: neither OnCellRotate nor
    // OnTouchUp is raised for a cancelled press.
    isMouseDown = false;
    time = 0;
    if (PlacementIndicator* indicator = placementIndicator.Get()) indicator->Hide();
}

void PreviewCellBehaviour::OnPointerUp(const Runtime::PointerEvent&) {
    if (isMouseDown) StartRoutine(Release());
}

Runtime::Routine PreviewCellBehaviour::Release() {
    // Must come before the timer is cleared. With the defaults, a release after 0.1 s rotates,
    // while one after 0.5 s only ends the press.
    if (time < rotationDelay) OnCellRotate.Raise();
    isMouseDown = false;
    if (PlacementIndicator* indicator = placementIndicator.Get()) indicator->Hide();
    time = 0;
    OnTouchUp.Raise();
    co_await Runtime::NextFrame();
}
