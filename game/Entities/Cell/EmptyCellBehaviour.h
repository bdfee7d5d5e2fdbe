// A free slot where the next tile may go. It is not part of the board's grid; the placement
// system shows, hides and moves slots, and learns of a tap on one through OnCellPreview.
//   slot.OnCellPreview.Subscribe([&] { ShowPreviewAt(slot.Point()); });
#pragma once

#include "Entities/Cell/CellBehaviour.h"
#include "Runtime/Core/Event.h"

class EmptyCellBehaviour : public CellBehaviour {
public:
    // Raised by CallPreviewEvent, when the player taps the slot.
    Runtime::Event<> OnCellPreview;

    // Switches the slot's marker off / on.
    void HideModel();
    void ShowModel();
    void CallPreviewEvent() { OnCellPreview.Raise(); }

    // Authored: the node that draws the slot marker (switched as a whole).
    Runtime::Ref<Runtime::SceneObject> meshRenderer;
};
