// The statistics' counting in a game scene: tiles placed, and the collection that offers the
// game's score and tile count to the player's table and saves it.
#pragma once

class CellBehaviour;

namespace Systems::StatisticSystem {

class IStatisticSystem {
public:
    virtual ~IStatisticSystem() = default;
    virtual void CellsPlacedListener(CellBehaviour* cell) = 0;
    virtual void CollectData() = 0;
};

}  // namespace Systems::StatisticSystem
