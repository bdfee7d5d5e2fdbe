/*
 * Builds the board first and then, if the current mode has a saved session, replays its tiles onto
 * it. The factory makes each tile, the saved data fills it in, and the place system puts it on the
 * board. The grid reference is set before the replay, so Grid already answers during the
 * placements.
 */
#include "Systems/GridCreateSystem/GridCreateSystem.h"

#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Grid/GridBehaviour.h"
#include "Entities/Quest/Quest.h"
#include "Runtime/Core/Errors.h"
#include "Services/GameModeService.h"
#include "Services/GameSessionService.h"

void GridCreateSystem::Initialize() {
    if (!gridTemplate) throw Runtime::EmptyReferenceError("GridCreateSystem has no board template");
    Services::IGameSessionService& sessions =
        gameSessionService ? *gameSessionService : Services::GameSessionService::Instance();
    const GameModePtr mode = Services::GameModeService::Instance().CurrentGameMode();
    std::shared_ptr<const Data::GameData> saved;
    // Without a current mode or a session, saved stays null and nothing is rebuilt.
    if (mode && sessions.HasGameSession(*mode)) saved = sessions.Load(*mode);

    GridBehaviour& board = MakeBoard();
    if (saved && saved->gridData) Rebuild(*saved->gridData);
    if (gridContainer) board.Owner().SetParent(gridContainer.Get());
}

GridBehaviour& GridCreateSystem::MakeBoard() {
    Runtime::SceneObject& board = gridTemplate->Instantiate();
    auto* behaviour = board.GetComponent<GridBehaviour>();
    if (behaviour == nullptr) {
        // The instance already exists at this point, so it is destroyed before the throw instead
        // of being left behind.
        Runtime::SceneObject::DestroyImmediate(&board);
        throw Runtime::InvalidOperationError("The template \"" + gridTemplate->Name() +
                                             "\" makes no board");
    }
    grid = behaviour;
    return *behaviour;
}

void GridCreateSystem::Rebuild(const GridData& saved) {
    // Stops at the end of the shorter list: 3 points with 2 cells rebuild two tiles.
    for (std::size_t i = 0; i < saved.points.size() && i < saved.cells.size(); ++i) {
        const Data::Point at = saved.points[i];
        const CellData& data = saved.cells[i];
        const CellData::Assets assets = data.Resolve();
        CellBehaviour* tile = cellFactory->MakeCell(assets.cellTemplate);
        tile->SetPoint(data.point);
        tile->SetSections(CellSections(data.sectionPoints, assets.sections, 0));
        tile->SetCellType(assets.cellType);
        if (Quest* quest = tile->Owner().GetComponent<Quest>()) {
            quest->SetState(data.questState);
            quest->SetQuestDescriptor(assets.questDescriptor);
            // A tile whose quest state is None gets its state and descriptor back, but no count
            // and no assignment.
            if (data.questState != QuestState::None) {
                quest->SetCellsToConnect(data.cellsToConnect);
                quest->AssignQuest(assets.questDescriptor);
            }
        }
        // Placing comes last, so whatever reacts to it finds the tile's type, sections and quest
        // already restored.
        cellPlaceSystem->PlaceCellAt(*tile, at.x, at.y, data.rotation);
    }
}
