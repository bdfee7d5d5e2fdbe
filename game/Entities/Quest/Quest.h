// The quest a tile carries: every tile template has this component; on quest tiles it is
// authored Active with a QuestDescriptor, on ordinary tiles it stays None. A placed quest
// asks its region (the tiles joined to it through its section) how many tiles are still
// missing and whether the region can still grow; the quests system decides when.
//   if (quest.IsQuestActive() && quest.CanBeCompleted()) questsSystem.Complete(quest);
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Core/Entity.h"
#include "Data/NeighborData.h"
#include "Data/Point.h"
#include "Data/QuestState.h"
#include "Definitions/QuestDescriptor.h"
#include "Entities/Quest/QuestRegion.h"
#include "Runtime/Core/Event.h"
#include "Systems/CellPreviewSystem/ICellPreviewListener.h"

class CellBehaviour;
class GridBehaviour;
class IGridCreateSystem;
class ICellPlaceRulesSystem;
class IQuestsSystem;

class Quest : public Core::Entity, public ICellPreviewListener {
public:
    ::QuestState State() const { return state; }
    void SetState(::QuestState value) { state = value; }
    const std::shared_ptr<const ::QuestDescriptor>& QuestDescriptor() const {
        return questDescriptor;
    }
    void SetQuestDescriptor(std::shared_ptr<const ::QuestDescriptor> value) {
        questDescriptor = std::move(value);
    }
    // The number of other tiles the region must hold; empty until computed.
    const std::optional<std::int32_t>& CellsToConnect() const { return cellsToConnect; }
    void SetCellsToConnect(std::optional<std::int32_t> value) { cellsToConnect = value; }
    float CellsCountMultiplier() const { return cellsCountMultiplier; }

    // Raised with the descriptor when the quest is assigned, completed, failed.
    Runtime::Event<const ::QuestDescriptor*> OnQuestAssigned;
    Runtime::Event<const ::QuestDescriptor*> OnQuestCompleted;
    Runtime::Event<const ::QuestDescriptor*> OnQuestFailed;

    bool IsQuestActive() const { return state == ::QuestState::Active; }

    // Sizes the quest (unless it already has a size, as a restored quest does: the size
    // counts the quests assigned before this one), enters it into the quests system's
    // list, takes the descriptor and raises OnQuestAssigned.
    void AssignQuest(std::shared_ptr<const ::QuestDescriptor> descriptor);
    // True when no tile is missing. No descriptor: "No quest is assigned to object".
    bool CanBeCompleted();
    // The tiles still missing, never below 0. A quest tile that is only previewed is put
    // into the board's grid at its point for the count and taken out again.
    std::int32_t CalculateLeftCells();
    // True when no edge of the region that shows the quest's section faces a free point.
    bool IsFailed();
    // The free points faced by an edge of the region that shows the quest's section, each
    // once, in point order (x, then y); the quest has failed when there are none.
    // A tile placed anywhere else leaves the region and these points as they are.
    std::vector<Data::Point> OpenPoints();
    // What the region says now: the tiles still missing and the open points, just as
    // CalculateLeftCells and OpenPoints would each say. A placed quest keeps its region from
    // one check to the next and extends it by the tiles put on its open points since, where
    // that finds what a walk would (see QuestRegion). The quests system checks a quest this
    // way, once per placement. `placed`: where the latest tile was put, when the caller
    // knows it (see QuestRegion::Update).
    struct RegionCheck {
        std::int32_t leftCells = 0;
        std::vector<Data::Point> openPoints;
    };
    RegionCheck CheckRegion(std::optional<Data::Point> placed = std::nullopt);
    // What CalculateLeftCells says, read from the kept region once the tile is on the board
    // (as CheckRegion keeps it): what a view that follows every placement asks.
    std::int32_t LeftCellsNow(std::optional<Data::Point> placed = std::nullopt);
    // Whether a tile put at the point may change what LeftCellsNow says: false only when
    // the kept region shows the point lies beside none of its tiles.
    bool MayChangeAt(const Data::Point& point) const { return region.MayChangeAt(point); }
    // The tiles still missing while the region holds `found` tiles besides the quest tile.
    std::int32_t LeftCells(std::size_t found) const;
    // floor(multiplier x tiles to connect). No descriptor: "No quest is assigned to object".
    std::int32_t CalculateScore() const;
    void Complete();
    void Fail();

    // ICellPreviewListener: a previewed quest takes the size it would get if placed now.
    void OnPreview() override;
    void OnPreviewRotate() override {}

    void OnCreated() override;

    // The tile on the same object; null until created.
    CellBehaviour* Cell() const { return cell; }

    // Authored: the points per tile to connect (at least 0), the descriptor of a quest tile,
    // and its state (Active on quest templates, None on ordinary ones).
    float cellsCountMultiplier = 1.0f;
    std::shared_ptr<const ::QuestDescriptor> questDescriptor;
    ::QuestState state = ::QuestState::None;

private:
    const ::QuestDescriptor& RequiredDescriptor() const;
    GridBehaviour& Grid();
    IQuestsSystem& QuestsSystem() const;
    // The other tiles of the quest section's region through the quest tile, the walk
    // leaving the tile in `directions` (all six when absent).
    std::vector<Data::NeighborData> Region(std::optional<std::vector<Data::Point>> directions);
    // The kept region brought up to date, or null while the tile is not on the board (or
    // the descriptor names no section): then only a walk tells.
    QuestRegion* KeptRegion(std::optional<Data::Point> placed);
    std::vector<Data::Point> OpenPointsOf(const std::vector<Data::NeighborData>& found);

    std::optional<std::int32_t> cellsToConnect;
    CellBehaviour* cell = nullptr;
    GridBehaviour* gridEntity = nullptr;
    IGridCreateSystem* gridCreateSystem = nullptr;
    IQuestsSystem* questsSystem = nullptr;
    ICellPlaceRulesSystem* cellPlaceRulesSystem = nullptr;
    QuestRegion region;  // kept by CheckRegion
};
