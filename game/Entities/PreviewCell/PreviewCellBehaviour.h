// The controller on a preview tile: it turns the player's pointer on the tile into a
// rotation request (a press released within rotationDelay), a placement request (a press
// held for spawnDelay of game time, so holding stands still while paused) or nothing (a
// press that travels more than cancelThreshold pixels, or one released late). It drives
// the placement ring while pressed.
//   controller.OnCellSpawn.Subscribe([&] { PlacePreview(); });
#pragma once

#include "Entities/PreviewCell/PlacementIndicator.h"
#include "Runtime/Core/Event.h"
#include "Runtime/Core/Math.h"
#include "Runtime/Core/Routine.h"
#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/Object.h"

class PreviewCellBehaviour : public Runtime::Component {
public:
    // The hold is complete.
    Runtime::Event<> OnCellSpawn;
    // A short tap.
    Runtime::Event<> OnCellRotate;
    Runtime::Event<> OnTouchDown;
    Runtime::Event<> OnTouchUp;

    PlacementIndicator* GetPlacementIndicator() const { return placementIndicator.Get(); }
    void SetPlacementIndicator(PlacementIndicator* indicator) { placementIndicator = indicator; }
    // Seconds held over the hold time (0 with no hold time).
    float Progress() const { return spawnDelay > 0 ? time / spawnDelay : 0; }
    bool IsPressed() const { return isMouseDown; }

    void OnCreated() override { time = 0; }
    void Update() override;
    void OnPointerDown(const Runtime::PointerEvent& event) override;
    void OnPointerDrag(const Runtime::PointerEvent& event) override;
    void OnPointerUp(const Runtime::PointerEvent& event) override;

    // Authored.
    float spawnDelay = 1;
    float rotationDelay = 0.25f;
    float cancelThreshold = 10;

private:
    Runtime::Routine Press();
    Runtime::Routine Release();

    bool isMouseDown = false;
    float time = 0;
    Runtime::Vector3 start{0};
    Runtime::Ref<PlacementIndicator> placementIndicator;
};
