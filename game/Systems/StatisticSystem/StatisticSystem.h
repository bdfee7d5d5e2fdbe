// Counts the tiles placed in the running game (kept in the saved game, so a resumed game
// goes on counting) and, at each collection point (the application going to the background,
// the end of the game, the player leaving the game), offers the score and the count as the
// mode's bests and saves the statistics. Offers keep maxima, so collecting one game twice records
// it once.
#pragma once

#include <cstdint>

#include "Core/Dependency.h"
#include "Core/Subscriptions.h"
#include "Core/System.h"
#include "Services/ISessionSystemListener.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Systems/GameOverSystem/IEndGameListener.h"
#include "Systems/ScoreSystem/IScoreSystem.h"
#include "Systems/StatisticSystem/IStatisticSystem.h"

namespace Systems::StatisticSystem {

class StatisticSystem : public Core::System,
                        public IStatisticSystem,
                        public ISessionSystemListener,
                        public IEndGameListener {
public:
    void Initialize() override;
    void OnDestroyed() override;
    void OnApplicationPause(bool paused) override;
    void OnEndGame() override { CollectData(); }

    // IStatisticSystem
    void CellsPlacedListener(CellBehaviour* cell) override;
    void CollectData() override;

    // ISessionSystemListener
    void OnSaving(Data::GameData& gameData) override;
    void OnLoaded(const Data::GameData& gameData) override;

    std::uint32_t CellsCount() const { return cellsCount; }

private:
    std::uint32_t cellsCount = 0;
    Core::Subscriptions subscriptions;

    Core::Dependency<ICellPlaceSystem> cellPlaceSystem{this};
    Core::Dependency<IScoreSystem> scoreSystem{this};
};

}  // namespace Systems::StatisticSystem
