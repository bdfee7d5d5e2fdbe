// The view of a quest tile's quest: makes the tile's marker (QuestIndicator) when the tile is
// first previewed or placed with an active quest, moves it with the preview, keeps its
// number of missing tiles up to date after turns and placements, and plays the marker's
// completion or failure animation when the quest ends. It reads the quest, never changes it.
//   auto& view = questTile.AddComponent<QuestView>();  view.questIndicatorTemplate = marker;
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Core/Entity.h"
#include "Data/Point.h"
#include "Definitions/QuestDescriptor.h"
#include "Entities/Quest/QuestIndicator.h"
#include "Runtime/Core/Callbacks.h"
#include "Runtime/Core/Event.h"
#include "Runtime/Core/Math.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Systems/CellPlaceSystem/ICellPlaceListener.h"
#include "Systems/CellPreviewSystem/ICellPreviewListener.h"

class CellBehaviour;
class CellPreviewViewSystem;
class ICellPlaceSystem;
class Quest;

class QuestView : public Core::Entity, public ICellPlaceListener, public ICellPreviewListener {
public:
    // Takes the quest beside it and the live placement system, and listens to both.
    void OnCreated() override;
    // Destroys the marker, if any.
    void OnDestroyed() override;

    // With an active quest: makes the marker if there is none, moves it over the tile and
    // updates its number; otherwise nothing.
    void OnPlaced() override;
    void OnPreview() override;
    void OnPreviewRotate() override;

    // Makes the marker at the tile's ground point; the view does so only for an active
    // quest. Any other: "Quest should contain a quest descriptor, but found none".
    void CreateIndicator();
    QuestIndicator* Indicator() const { return questIndicator.Get(); }

    // Authored.
    std::shared_ptr<const Runtime::ObjectTemplate> questIndicatorTemplate;
    Runtime::Vector3 indicatorOffset{0};
    Runtime::Callbacks<const QuestDescriptor*> questAssigned;
    Runtime::Callbacks<const QuestDescriptor*> questCompleted;
    Runtime::Callbacks<const QuestDescriptor*> questFailed;

private:
    void ShowIndicator();
    void MoveIndicator();
    // `placed`: the tile just placed, when the count follows a placement.
    void UpdateCount(std::optional<Data::Point> placed = std::nullopt);
    // What the marker shows: a previewed tile counts the region it would join from the walks
    // the preview's outlines keep (one walk serves both); a placed one asks its quest.
    std::int32_t LeftCells(std::optional<Data::Point> placed);
    void HandleOtherCellPlaced(CellBehaviour* placedCell);
    bool IsActive() const;

    Quest* quest = nullptr;
    Runtime::Ref<QuestIndicator> questIndicator;
    ICellPlaceSystem* cellPlaceSystem = nullptr;
    // The placement system as a component, so that the view can tell whether it still lives.
    Runtime::Ref<Runtime::Component> cellPlaceComponent;
    Runtime::SubscriptionHandle placements = 0;
    Runtime::Ref<CellPreviewViewSystem> previewView;
};
