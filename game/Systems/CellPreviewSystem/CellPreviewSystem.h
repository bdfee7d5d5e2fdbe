// The preview of the head tile on a free slot. A tap on a slot shows the head there at its
// first legal rotation (or moves the preview there, keeping the rotation cursor), hides the
// slot and raises OnPreview; a tap on the preview turns it to its next legal rotation
// (OnPreviewRotate); holding it places it: the supply pops the head, the factory makes the
// tile, the placement system adds it and rebuilds the free slots, and the count is reported.
// Nothing reacts while the game is paused; LockedPlacement makes holding place nothing.
//   preview.PreviewCellAt(slot);   preview.PreviewCell()->Point() == slot.Point()
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Core/Dependency.h"
#include "Core/System.h"
#include "Data/Point.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Entities/PreviewCell/PlacementIndicator.h"
#include "Entities/PreviewCell/PreviewCellBehaviour.h"
#include "Runtime/Core/Callbacks.h"
#include "Runtime/Core/Event.h"
#include "Runtime/Rendering/Camera.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Runtime/UI/InterfaceRect.h"
#include "Systems/CellFactory/ICellFactory.h"
#include "Systems/CellPlaceRulesSystem/ICellPlaceRulesSystem.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Systems/CellPreviewSystem/ICellPreviewListener.h"
#include "Systems/CellPreviewSystem/ICellPreviewSystem.h"
#include "Systems/CellPreviewSystem/PreviewCellAnimator.h"
#include "Systems/CellsProviderSystem/ICellsProvider.h"
#include "Systems/GameOverSystem/IEndGameListener.h"
#include "Systems/GridCreateSystem/IGridCreateSystem.h"
#include "Systems/PauseSystem/IPauseSystem.h"
#include "Utils/PointerList.h"

class EmptyCellBehaviour;
class GridBehaviour;

class CellPreviewSystem : public Core::System, public ICellPreviewSystem, public IEndGameListener {
public:
    void Initialize() override;

    Runtime::Event<CellBehaviour*>& OnPreview() override { return onPreviewEvent; }
    Runtime::Event<CellBehaviour*>& OnPreviewRotate() override { return onPreviewRotateEvent; }
    bool LockedPlacement() const override { return lockedPlacement; }
    void SetLockedPlacement(bool locked) override { lockedPlacement = locked; }
    bool HasPreview() const override { return previewCell.Get() != nullptr; }
    std::int32_t Rotation() const override;
    CellBehaviour* PreviewCell() const override { return previewCell.Get(); }
    // The free slot at the covered point, or null.
    EmptyCellBehaviour* ReplacedEmptyCell() const override { return SlotAt(replacedCellPoint); }
    void PreviewCellAt(EmptyCellBehaviour& emptyCell) override;
    // A new preview of the head at the point, replacing the one shown; it is removed again
    // when the head has no legal rotation there.
    void MakePreviewCell(const Data::Point& point) override;

    // Removes the preview, the ring, and leaves the covered slot switched off.
    void OnEndGame() override;

    // The rotation list and its cursor.
    const Utils::PointerList<std::int32_t>& Rotations() const { return rotations; }
    // The controller on the preview tile, or null.
    PreviewCellBehaviour* Controller() const { return controller.Get(); }

    // Authored.
    float previewVerticalOffset = 2;
    Runtime::Ref<Runtime::InterfaceRect> canvas;
    Runtime::Ref<PlacementIndicator> previewProgressIndicator;
    Runtime::Ref<PreviewCellAnimator> previewCellAnimator;
    std::shared_ptr<const Runtime::ObjectTemplate> previewControllerTemplate;
    Runtime::Callbacks<> onPreview;
    Runtime::Callbacks<> onPreviewRotate;

private:
    bool Paused() const;
    GridBehaviour& Board() const;
    EmptyCellBehaviour* SlotAt(const std::optional<Data::Point>& point) const;
    void MovePreviewCell(const Data::Point& point);
    // Destroys the preview and switches the slot it covered back on.
    void HidePreviewCell();
    void DestroyPreviewCell();
    void RotatePreview();
    void TurnTo(float degrees);
    void PlacePreview();
    void PositionIndicator();
    std::vector<ICellPreviewListener*> Listeners() const;

    Core::Dependency<ICellFactory> cellFactory{this};
    Core::Dependency<IPauseSystem> pauseSystem{this};
    Core::Dependency<ICellsProvider> cellsProvider{this};
    Core::Dependency<ICellPlaceSystem> cellPlaceSystem{this};
    Core::Dependency<IGridCreateSystem> gridCreateSystem{this};
    Core::Dependency<ICellPlaceRulesSystem> cellPlaceRulesSystem{this};

    Runtime::Ref<Runtime::Camera> mainCamera;
    // Reading the rotation shown may bring the cursor back into the list.
    mutable Utils::PointerList<std::int32_t> rotations;
    std::optional<Data::Point> replacedCellPoint;
    Runtime::Ref<CellBehaviour> previewCell;
    Runtime::Ref<PreviewCellBehaviour> controller;
    bool lockedPlacement = false;
    // Counts the preview's turns; a running turn whose number is no longer current stops.
    std::shared_ptr<std::uint64_t> turnGeneration = std::make_shared<std::uint64_t>(0);
    Runtime::Event<CellBehaviour*> onPreviewEvent;
    Runtime::Event<CellBehaviour*> onPreviewRotateEvent;
    // The preview tile's listeners as taken when it was made, each with its component.
    std::vector<std::pair<Runtime::Ref<Runtime::Component>, ICellPreviewListener*>> rotateListeners;
};
