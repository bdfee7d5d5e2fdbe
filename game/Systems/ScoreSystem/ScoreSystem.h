// The score of the running game, kept as an observable so that the score label redraws
// on every addition. Each placed tile earns what the score calculator says; completed
// quests add their points through AddScore(payload). Every addition with a position is
// passed on to onScoreAdded (the floating score text). The score is saved with the game.
//   scoreSystem.AddScore({points, tile.Position()});
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Core/Dependency.h"
#include "Core/System.h"
#include "Runtime/Core/Event.h"
#include "Services/ISessionSystemListener.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Systems/GridCreateSystem/IGridCreateSystem.h"
#include "Systems/ScoreSystem/AbstractScoreCalculator.h"
#include "Systems/ScoreSystem/AddScoreEvent.h"
#include "Systems/ScoreSystem/IScoreSystem.h"
#include "UI/Reactor/Observable.h"

class CellBehaviour;
class GridBehaviour;

class ScoreSystem : public Core::System, public IScoreSystem, public ISessionSystemListener {
public:
    // Takes the board and subscribes AddScoreForPlacedCell to the placements. A missing
    // calculator is an EmptyReferenceError, and so is a board that does not exist yet.
    void Initialize() override;
    void OnDestroyed() override;

    // IScoreSystem
    std::uint32_t Score() const override { return score.Value(); }
    // Adds with 32-bit wrap-around; every observer redraws, also for 0.
    void AddScore(std::uint32_t amount) override;
    void AddScore(const AddScoreEvent::Payload& payload) override;

    // The handler of a placement: the calculator's points at the tile's world position.
    void AddScoreForPlacedCell(CellBehaviour* cell);

    // ISessionSystemListener
    void OnSaving(Data::GameData& gameData) override;
    void OnLoaded(const Data::GameData& gameData) override;

    UI::Observable<std::uint32_t>& ScoreValue() { return score; }

    // Authored.
    std::shared_ptr<const AbstractScoreCalculator> scoreCalculator;
    AddScoreEvent onScoreAdded;

private:
    UI::Observable<std::uint32_t> score{0};
    GridBehaviour* gridBehaviour = nullptr;
    Runtime::SubscriptionHandle subscription = 0;
    std::weak_ptr<bool> subscribedLife;

    Core::Dependency<ICellPlaceSystem> cellPlaceSystem{this};
    Core::Dependency<IGridCreateSystem> gridCreateSystem{this};
};
