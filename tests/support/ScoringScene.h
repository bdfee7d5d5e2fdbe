// Fixture for the scoring, quest and reward tests: a game scene's engine with a small
// board system, the real placement rules, a placement system that puts tiles where it is
// told (no rules), a sound recorder, and the real score and quests systems, in the game's
// order. Tiles are made in code and placed through the placement system, so every
// placement reaches the systems as a real one does.
//   ScoringScene scene;  scene.Start();
//   auto& tile = scene.Place({0, 0}, {&s.forest, nullptr, ...});
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Core/EngineBehaviour.h"
#include "Core/System.h"
#include "Definitions/CellType.h"
#include "Definitions/QuestDescriptor.h"
#include "Definitions/Reward.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Cell/EmptyCellBehaviour.h"
#include "Entities/Grid/GridBehaviour.h"
#include "Entities/Quest/Quest.h"
#include "Runtime/Core/Errors.h"
#include "Systems/CellPlaceRulesSystem/CellPlaceRulesSystem.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Systems/GridCreateSystem/IGridCreateSystem.h"
#include "Systems/QuestsSystem/ConnectionCalculator.h"
#include "Systems/QuestsSystem/QuestsSystem.h"
#include "Systems/ScoreSystem/DirectNeighborScoreCalculator.h"
#include "Systems/ScoreSystem/ScoreSystem.h"
#include "Systems/SoundsSystem/ISoundsSystem.h"
#include "support/EngineSystems.h"
#include "support/SceneTest.h"
#include "support/TestCells.h"

namespace Scoring {

using Sections = std::vector<const CellSection*>;

// Makes the board when it initialises; `restore` then puts tiles on it, as a resumed game
// does before the score and quests systems subscribe.
class TestGridCreateSystem : public Core::System, public IGridCreateSystem {
public:
    void Initialize() override {
        Runtime::SceneObject& board = Runtime::SceneObject::Create("Board");
        grid = &board.AddComponent<GridBehaviour>();
        if (restore) restore(*grid);
    }
    GridBehaviour* Grid() const override { return grid; }

    std::function<void(GridBehaviour&)> restore;

private:
    GridBehaviour* grid = nullptr;
};

class TestCellPlaceSystem : public Core::System, public ICellPlaceSystem {
public:
    std::int32_t TotalCellsPlaced() const override { return placed; }
    const std::unordered_set<EmptyCellBehaviour*>& EmptyCells() const override { return empty; }
    void PlaceCellAt(CellBehaviour& cell, std::int32_t x, std::int32_t y,
                     std::int32_t rotation) override {
        cell.SetCellRotation(rotation);
        gridCreateSystem->Grid()->AddCell(x, y, &cell);
        ++placed;
        onCellPlaced.Raise(&cell);
    }
    void RegenerateEmptyCells() override {}
    void DestroyEmptyCells() override {}
    Runtime::SceneObject& MakeEmptyCell(std::int32_t, std::int32_t) override {
        throw Runtime::InvalidOperationError("This placement makes no free slots");
    }
    Runtime::Event<CellBehaviour*>& OnCellPlaced() override { return onCellPlaced; }

private:
    Core::Dependency<IGridCreateSystem> gridCreateSystem{this};
    Runtime::Event<CellBehaviour*> onCellPlaced;
    std::unordered_set<EmptyCellBehaviour*> empty;
    std::int32_t placed = 0;
};

// Records what was played: the clip's name and the pitch asked for (-1 for none).
class TestSoundsSystem : public Core::System, public ISoundsSystem {
public:
    void PlayClip(const Runtime::AudioClipRef& clip) override { Record(clip, -1); }
    void PlayClip(const Runtime::AudioClipRef& clip, bool) override { Record(clip, -1); }
    void PlayClip(const Runtime::AudioClipRef& clip, float, bool) override { Record(clip, -1); }
    void PlayClip(const Runtime::AudioClipRef& clip, float pitch) override { Record(clip, pitch); }

    std::vector<std::pair<std::string, float>> played;

private:
    void Record(const Runtime::AudioClipRef& clip, float pitch) {
        played.emplace_back(clip ? clip->Name() : "null", pitch);
    }
};

class ScoringScene : public SceneTest {
protected:
    // Adds systems of the test after the score and quests systems.
    virtual void AddSystems(Runtime::SceneObject&) {}

    // Builds the engine and runs its start-up.
    void Start() {
        {
            auto hold = Runtime::World::Current().HoldLifeCalls();
            Runtime::SceneObject& systems = EngineSystems();
            gridCreate = &Create("GridCreateSystem", &systems).AddComponent<TestGridCreateSystem>();
            gridCreate->restore = restore;
            Create("CellPlaceRulesSystem", &systems).AddComponent<CellPlaceRulesSystem>();
            placement = &Create("CellPlaceSystem", &systems).AddComponent<TestCellPlaceSystem>();
            sounds = &Create("SoundsSystem", &systems).AddComponent<TestSoundsSystem>();
            quests = &Create("QuestsSystem", &systems).AddComponent<QuestsSystem>();
            quests->connectionCalculator = std::make_shared<ConnectionCalculator>();
            quests->questCompleteSound = std::make_shared<Runtime::AudioClip>("Quest Complete");
            quests->questFailSound = std::make_shared<Runtime::AudioClip>("Quest Fail");
            score = &Create("ScoreSystem", &systems).AddComponent<ScoreSystem>();
            score->scoreCalculator = std::make_shared<DirectNeighborScoreCalculator>();
            AddSystems(systems);
        }
        Step();
        ASSERT_TRUE(log.Contains("All systems initialized"))
            << Runtime::Format("{0}", log.Errors().size());
    }

    GridBehaviour& Board() { return *gridCreate->Grid(); }

    // A tile object (with its Quest, None unless `descriptor` is given) that is not placed.
    CellBehaviour& MakeTile(Sections sections,
                            std::shared_ptr<const QuestDescriptor> descriptor = nullptr,
                            const CellSection* passthrough = nullptr,
                            const std::string& name = "Tile") {
        Runtime::SceneObject& object = Create(name);
        auto& cell = object.AddComponent<CellBehaviour>();
        cell.SetRawSections(std::move(sections));
        cell.SetPassthroughFilter(passthrough);
        cell.SetCellType(cellType);
        auto& quest = object.AddComponent<Quest>();
        if (descriptor) {
            quest.questDescriptor = std::move(descriptor);
            quest.state = QuestState::Active;
        }
        return cell;
    }

    // Makes a tile and places it through the placement system.
    CellBehaviour& Place(Data::Point point, Sections sections,
                         std::shared_ptr<const QuestDescriptor> descriptor = nullptr,
                         const CellSection* passthrough = nullptr,
                         const std::string& name = "Tile") {
        CellBehaviour& cell =
            MakeTile(std::move(sections), std::move(descriptor), passthrough, name);
        placement->PlaceCellAt(cell, point.x, point.y, 0);
        return cell;
    }

    // Puts a tile on the board without telling anyone (a restored tile, or a fixture).
    static CellBehaviour& Put(GridBehaviour& grid, Data::Point point, Sections sections,
                              std::shared_ptr<const CellType> type,
                              const CellSection* passthrough = nullptr) {
        auto& cell = Runtime::SceneObject::Create("Restored").AddComponent<CellBehaviour>();
        cell.SetRawSections(std::move(sections));
        cell.SetPassthroughFilter(passthrough);
        cell.SetCellType(std::move(type));
        return *grid.AddCell(point, &cell);
    }

    std::shared_ptr<QuestDescriptor> Descriptor(const std::string& name, const CellSection& section,
                                                std::int32_t cellsCount,
                                                std::int32_t rewardAmount = 3) {
        auto reward = std::make_shared<Reward>();
        reward->SetName(name + " Reward");
        reward->amount = rewardAmount;
        auto descriptor = std::make_shared<QuestDescriptor>();
        descriptor->SetName(name);
        descriptor->cellsCount = cellsCount;
        descriptor->cellsReward = reward;
        // The fixture's sections live as long as the test.
        descriptor->cellSection =
            std::shared_ptr<const CellSection>(&section, [](const CellSection*) {});
        return descriptor;
    }

    static Quest& QuestOf(CellBehaviour& cell) { return *cell.Owner().GetComponent<Quest>(); }

    TestSections s;
    std::shared_ptr<CellType> cellType = std::make_shared<CellType>();
    std::function<void(GridBehaviour&)> restore;
    TestGridCreateSystem* gridCreate = nullptr;
    TestCellPlaceSystem* placement = nullptr;
    TestSoundsSystem* sounds = nullptr;
    QuestsSystem* quests = nullptr;
    ScoreSystem* score = nullptr;
};

}  // namespace Scoring
