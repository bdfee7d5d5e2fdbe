// Counts, while a game is played, what advances the achievements: tiles of the unique type,
// tiles per section kind, completed quests per section kind and the largest region built
// per kind. CollectData merges the counts into the achievements service, recomputes
// Handyman and saves; it runs when the application goes to the background or quits, when
// the game ends and when the player leaves the game. Each collection merges only what came
// since the last.
#pragma once

#include <memory>
#include <vector>

#include "Core/Dependency.h"
#include "Core/Subscriptions.h"
#include "Core/System.h"
#include "Definitions/CellType.h"
#include "Systems/AchievementSystem/AchievementsGameData.h"
#include "Systems/AchievementSystem/IAchievementSystem.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Systems/GameOverSystem/IEndGameListener.h"
#include "Systems/GridCreateSystem/IGridCreateSystem.h"
#include "Systems/QuestsSystem/IQuestsSystem.h"

class CellSection;
class GridBehaviour;

namespace Systems::AchievementSystem {

class AchievementSystem : public Core::System, public IAchievementSystem, public IEndGameListener {
public:
    // Takes the board and subscribes the listeners to placements and completed quests.
    void Initialize() override;
    void OnDestroyed() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnEndGame() override { CollectData(); }

    // IAchievementSystem
    void UniqueCellListener(CellBehaviour* cell) override;
    void CellsTypeListener(CellBehaviour* cell) override;
    void QuestListener(Quest* quest) override;
    void BuildListener(CellBehaviour* cell) override;
    void CollectData() override;

    const AchievementsGameData& GameData() const { return gameData; }

    // Authored.
    std::shared_ptr<const CellType> uniqueCellType;

private:
    // The tile's edge sections, each asset once, in edge order.
    static std::vector<const CellSection*> DistinctSections(const CellBehaviour& cell);

    AchievementsGameData gameData;
    GridBehaviour* gridEntity = nullptr;
    Core::Subscriptions subscriptions;

    Core::Dependency<ICellPlaceSystem> cellPlaceSystem{this};
    Core::Dependency<IQuestsSystem> questsSystem{this};
    Core::Dependency<IGridCreateSystem> gridCreateSystem{this};
};

}  // namespace Systems::AchievementSystem
