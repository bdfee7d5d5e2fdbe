/*
 * Counts what happens in one game and hands it to the achievement service. Initialize subscribes
 * the listeners to cell placement and quest completion, and they write into gameData: increasing
 * counts on one side, settable values on the other. Pausing or quitting passes both to the service
 * and saves. The board must exist before Initialize runs.
 */
#include "Systems/AchievementSystem/AchievementSystem.h"

#include <algorithm>

#include "Definitions/CellSection.h"
#include "Definitions/QuestDescriptor.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Grid/GridBehaviour.h"
#include "Entities/Quest/Quest.h"
#include "Runtime/Core/Errors.h"
#include "Services/AchievementService.h"

namespace Systems::AchievementSystem {

void AchievementSystem::Initialize() {
    gridEntity = gridCreateSystem->Grid();
    if (gridEntity == nullptr)
        throw Runtime::EmptyReferenceError(ToString() +
                                           " found no board: the board's system "
                                           "must be initialised first");
    // Starts the game from empty counts, before a listener can add to them.
    gameData = AchievementsGameData();
    ICellPlaceSystem& placement = *cellPlaceSystem;
    subscriptions.Add(placement, placement.OnCellPlaced(),
                      [this](CellBehaviour* cell) { UniqueCellListener(cell); });
    subscriptions.Add(placement, placement.OnCellPlaced(),
                      [this](CellBehaviour* cell) { CellsTypeListener(cell); });
    subscriptions.Add(placement, placement.OnCellPlaced(),
                      [this](CellBehaviour* cell) { BuildListener(cell); });
    IQuestsSystem& quests = *questsSystem;
    subscriptions.Add(quests, quests.OnQuestCompleted(),
                      [this](Quest* quest) { QuestListener(quest); });
}

// The listeners capture `this`, so they must not stay subscribed once the component is gone.
void AchievementSystem::OnDestroyed() { subscriptions.Clear(); }

void AchievementSystem::OnApplicationPause(bool paused) {
    if (paused) CollectData();
}

void AchievementSystem::OnApplicationQuit() { CollectData(); }

// Drops nulls and repeats, compared by pointer, in order of first appearance: raw sections A, A,
// null, B give A, B. The listeners thus handle a section once per cell, however often it occurs on
// it.
std::vector<const CellSection*> AchievementSystem::DistinctSections(const CellBehaviour& cell) {
    std::vector<const CellSection*> distinct;
    for (const CellSection* section : cell.RawSections())
        if (section != nullptr &&
            std::find(distinct.begin(), distinct.end(), section) == distinct.end())
            distinct.push_back(section);
    return distinct;
}

void AchievementSystem::UniqueCellListener(CellBehaviour* cell) {
    // The middle test keeps an unset uniqueCellType from matching a cell whose type is also unset.
    if (cell != nullptr && uniqueCellType && cell->CellType() == uniqueCellType)
        gameData.IncreaseValue(AchievementType::UniqueCell);
}

void AchievementSystem::CellsTypeListener(CellBehaviour* cell) {
    if (cell == nullptr) return;
    for (const CellSection* section : DistinctSections(*cell))
        gameData.IncreaseValue(FieldAchievement(section->SectionType()));
}

void AchievementSystem::QuestListener(Quest* quest) {
    if (quest == nullptr || !quest->QuestDescriptor()) return;
    const CellSection* section = quest->QuestDescriptor()->CellSection();
    // A quest without a descriptor is passed over above, but a descriptor without a section is
    // treated as an authoring error.
    if (section == nullptr) throw Runtime::InvalidOperationError("Invalid section type");
    gameData.IncreaseValue(QuestAchievement(section->SectionType()));
}

void AchievementSystem::BuildListener(CellBehaviour* cell) {
    if (cell == nullptr || gridEntity == nullptr) return;
    for (const CellSection* section : DistinctSections(*cell)) {
        // The region is measured afresh for each distinct section of the placed cell, and its size
        // plus one is offered as the value: a region of 4 gives 5.
        const std::size_t region = gridEntity->RegionThrough(cell->Point(), *section).size();
        gameData.TryToSetValue(BuildAchievement(section->SectionType()),
                               static_cast<std::int32_t>(region) + 1);
    }
}

void AchievementSystem::CollectData() {
    auto& service = Services::AchievementService::Instance();
    // May run several times in a game. With 3 counted before a pause and 2 after it, the service
    // receives 3 and then 2, because the counts return to zero below. Settable values are not
    // increments, so they stay and are offered again.
    service.CollectIncreaseData(gameData.IncreaseData);
    service.CollectSettableData(gameData.SettableData);
    service.CollectHandyman();
    // Saved last, so that the file includes everything collected above.
    service.SaveData();
    // The counts are merged now; a later collection of this game adds only what follows.
    for (auto& [type, count] : gameData.IncreaseData) count = 0;
}

}  // namespace Systems::AchievementSystem
