#include "Entities/Quest/Quest.h"

#include <algorithm>
#include <cmath>

#include "Core/EngineBehaviour.h"
#include "Definitions/CellSection.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Grid/GridBehaviour.h"
#include "Runtime/Core/Errors.h"
#include "Runtime/Scene/SceneObject.h"
#include "Systems/CellPlaceRulesSystem/ICellPlaceRulesSystem.h"
#include "Systems/GridCreateSystem/IGridCreateSystem.h"
#include "Systems/QuestsSystem/IQuestsSystem.h"

namespace {

constexpr const char* NoQuestMessage = "No quest is assigned to object";

// The systems a quest works with, from the live engine; null when there is no engine
// (a template copy outside a game) or no such system.
template <typename T>
T* FindSystem() {
    if (Core::EngineBehaviour::Instance() == nullptr) return nullptr;
    T* system = nullptr;
    Core::EngineBehaviour::TryGet<T>(system);
    return system;
}

// Turns a missing system into an error that names what is missing, at the moment of use, so that a
// quest can exist without a running game.
template <typename T>
T& Required(T* system, const char* what) {
    if (system == nullptr)
        throw Runtime::EmptyReferenceError(std::string("A quest needs ") + what +
                                           ", and the game has none");
    return *system;
}

}  // namespace

void Quest::OnCreated() {
    cell = Owner().GetComponent<CellBehaviour>();
    gridCreateSystem = FindSystem<IGridCreateSystem>();
    if (gridCreateSystem != nullptr) gridEntity = gridCreateSystem->Grid();
    questsSystem = FindSystem<IQuestsSystem>();
    cellPlaceRulesSystem = FindSystem<ICellPlaceRulesSystem>();
}

const QuestDescriptor& Quest::RequiredDescriptor() const {
    if (!questDescriptor) throw Runtime::InvalidOperationError(NoQuestMessage);
    return *questDescriptor;
}

GridBehaviour& Quest::Grid() {
    // A quest made before the board existed finds it when it first needs it.
    if (gridEntity == nullptr && gridCreateSystem != nullptr) gridEntity = gridCreateSystem->Grid();
    return Required(gridEntity, "a board");
}

IQuestsSystem& Quest::QuestsSystem() const { return Required(questsSystem, "a quests system"); }

// The count is worked out before the quest is registered, so a failure there leaves nothing in the
// quests system. A count that is already set is kept and not calculated again. During AddQuest the
// quest still holds its earlier descriptor; the event comes last, when the new one is in place.
void Quest::AssignQuest(std::shared_ptr<const ::QuestDescriptor> descriptor) {
    IQuestsSystem& system = QuestsSystem();
    if (!cellsToConnect) {
        if (!descriptor) throw Runtime::InvalidOperationError(NoQuestMessage);
        cellsToConnect = system.CalculateConnections(*descriptor);
    }
    system.AddQuest(*this);
    questDescriptor = std::move(descriptor);
    OnQuestAssigned.Raise(questDescriptor.get());
}

bool Quest::CanBeCompleted() {
    RequiredDescriptor();
    return CalculateLeftCells() == 0;
}

std::vector<Data::NeighborData> Quest::Region(std::optional<std::vector<Data::Point>> directions) {
    const ::QuestDescriptor& descriptor = RequiredDescriptor();
    CellBehaviour& tile = Required(cell, "a tile on its object");
    GridBehaviour& board = Grid();
    auto& grid = board.Grid();
    const Data::Point point = tile.Point();
    const bool putForCount = !grid.CellExists(point);
    if (putForCount) grid.Put(point, &tile);
    std::vector<Data::NeighborData> region;
    try {
        region = board.GridVisitor().GetRecursiveConnectedNeighborsOf(
            point, {descriptor.CellSection(), std::move(directions)});
    } catch (...) {
        if (putForCount) grid.Remove(point);
        throw;
    }
    if (putForCount) grid.Remove(point);
    return region;
}

// With 10 wanted, 4 found leaves 6 and 12 found leaves 0. The subtraction is done in signed 64
// bits because an unsigned one would wrap when more are found than wanted. Without a count nothing
// is left to find.
std::int32_t Quest::LeftCells(std::size_t found) const {
    const std::int64_t wanted = cellsToConnect.value_or(0);
    return static_cast<std::int32_t>(
        std::max<std::int64_t>(0, wanted - static_cast<std::int64_t>(found)));
}

std::int32_t Quest::CalculateLeftCells() {
    const CellSection* section = RequiredDescriptor().CellSection();
    GridBehaviour& board = Grid();
    const Data::Point point = Required(cell, "a tile on its object").Point();
    // A placed tile's whole region is the one the systems after the quests walk too.
    if (section != nullptr && board.Grid().CellExists(point))
        return LeftCells(board.RegionThrough(point, *section).size());
    return LeftCells(Region(std::nullopt).size());
}

std::vector<Data::Point> Quest::OpenPoints() {
    CellBehaviour& tile = Required(cell, "a tile on its object");
    // The walk leaves the quest tile through its edges that show a section.
    std::vector<Data::Point> present;
    for (const auto& entry : tile.Sections().Entries())
        if (entry.Value != nullptr) present.push_back(entry.Key);
    return OpenPointsOf(Region(present));
}

QuestRegion* Quest::KeptRegion(std::optional<Data::Point> placed) {
    const CellSection* section = RequiredDescriptor().CellSection();
    CellBehaviour& tile = Required(cell, "a tile on its object");
    GridBehaviour& board = Grid();
    // Brought up to date with the board as it is: the tile was on it then, and still is.
    if (section != nullptr && region.UpToDate(board, tile, *section)) return &region;
    const auto& grid = board.Grid();
    const bool onBoard = grid.CellExists(tile.Point()) && grid.Get(tile.Point()) == &tile;
    if (section == nullptr || !onBoard) return nullptr;
    region.Update(board, tile, *section, placed);
    return &region;
}

Quest::RegionCheck Quest::CheckRegion(std::optional<Data::Point> placed) {
    if (const QuestRegion* kept = KeptRegion(placed))
        return {LeftCells(kept->Size()), kept->OpenPoints()};
    // Leaving in all six directions or only through the edges that show a section finds
    // the same region: only edges showing the quest's section lead anywhere.
    const std::vector<Data::NeighborData> found = Region(std::nullopt);
    return {LeftCells(found.size()), OpenPointsOf(found)};
}

std::int32_t Quest::LeftCellsNow(std::optional<Data::Point> placed) {
    if (const QuestRegion* kept = KeptRegion(placed)) return LeftCells(kept->Size());
    return CalculateLeftCells();
}

std::vector<Data::Point> Quest::OpenPointsOf(const std::vector<Data::NeighborData>& found) {
    const CellSection* wanted = RequiredDescriptor().CellSection();
    CellBehaviour& tile = Required(cell, "a tile on its object");
    ICellPlaceRulesSystem& rules = Required(cellPlaceRulesSystem, "placement rules");
    std::vector<Data::Point> open;
    if (wanted == nullptr) return open;
    const auto& grid = Grid().Grid();
    for (const Data::NeighborData& member : found)
        QuestRegion::AddOpenPoints(*grid.Get(member.Point), QuestRegion::Edges(member.Directions),
                                   *wanted, rules, open);
    // Every edge of the quest tile that shows the section counts.
    QuestRegion::AddOpenPoints(tile, QuestRegion::AllEdges, *wanted, rules, open);
    QuestRegion::SortPoints(open);
    return open;
}

// Looks only at whether the region can still grow, not at how many tiles it has: a closed region
// with enough tiles also gives true.
bool Quest::IsFailed() { return OpenPoints().empty(); }

std::int32_t Quest::CalculateScore() const {
    RequiredDescriptor();
    // In single precision, as the authored multiplier is.
    const float tiles = static_cast<float>(cellsToConnect.value_or(0));
    // Rounds down: a multiplier of 2.5 and 5 tiles make 12.5, which scores 12. A quest without a
    // count scores 0.
    return static_cast<std::int32_t>(std::floor(cellsCountMultiplier * tiles));
}

void Quest::Complete() {
    // Set before the event, so that handlers already see the quest as completed; Fail keeps the
    // same order.
    state = ::QuestState::Completed;
    OnQuestCompleted.Raise(questDescriptor.get());
}

void Quest::Fail() {
    state = ::QuestState::Failed;
    OnQuestFailed.Raise(questDescriptor.get());
}

void Quest::OnPreview() {
    if (!IsQuestActive()) return;
    // Replaces the count fixed by AssignQuest, so the number can change between previews; a quest
    // that is no longer active keeps its last one.
    cellsToConnect = QuestsSystem().CalculateConnections(RequiredDescriptor());
}
