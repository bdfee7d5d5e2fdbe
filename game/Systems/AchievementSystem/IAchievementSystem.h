// The achievements' counting in a game scene: one listener per kind of count, and the
// collection that merges the game's counts into the player's table and saves it.
#pragma once

class CellBehaviour;
class Quest;

namespace Systems::AchievementSystem {

class IAchievementSystem {
public:
    virtual ~IAchievementSystem() = default;
    virtual void UniqueCellListener(CellBehaviour* cell) = 0;
    virtual void CellsTypeListener(CellBehaviour* cell) = 0;
    virtual void QuestListener(Quest* quest) = 0;
    virtual void BuildListener(CellBehaviour* cell) = 0;
    virtual void CollectData() = 0;
};

}  // namespace Systems::AchievementSystem
