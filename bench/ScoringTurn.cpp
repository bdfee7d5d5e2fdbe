// One placement's scoring and quest checks on boards of 100, 1,000 and 10,000 tiles: the
// score of the new tile and the quests system's handlers, as the placement system runs
// them. The boards grow from random tiles of one or two kinds in legal rotations, with a
// quest on every tenth tile, so that regions and open quests are spread over the board.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <unordered_set>
#include <vector>

#include "Core/EngineBehaviour.h"
#include "Definitions/CellSection.h"
#include "Definitions/CellType.h"
#include "Definitions/QuestDescriptor.h"
#include "Definitions/Reward.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Cell/EmptyCellBehaviour.h"
#include "Entities/Grid/GridBehaviour.h"
#include "Entities/Quest/Quest.h"
#include "Runtime/Core/Errors.h"
#include "Runtime/Core/Log.h"
#include "Runtime/Scene/FrameLoop.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/Scene/World.h"
#include "Systems/CellPlaceRulesSystem/CellPlaceRulesSystem.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Systems/GridCreateSystem/IGridCreateSystem.h"
#include "Systems/QuestsSystem/ConnectionCalculator.h"
#include "Systems/QuestsSystem/QuestsSystem.h"
#include "Systems/ScoreSystem/DirectNeighborScoreCalculator.h"
#include "Systems/ScoreSystem/ScoreSystem.h"
#include "Systems/SoundsSystem/ISoundsSystem.h"
#include "headless/HeadlessPlatform.h"

namespace {

using Data::Point;
using Runtime::SceneObject;

// Gives the systems under test a real grid on an object of its own, with nothing else of the scene
// around it.
class BoardSystem : public Core::System, public IGridCreateSystem {
public:
    // The grid is null until this has run, so no tile may be placed before the engine has started
    // its systems.
    void Initialize() override {
        grid = &SceneObject::Create("Board").AddComponent<GridBehaviour>();
    }
    GridBehaviour* Grid() const override { return grid; }
    GridBehaviour* grid = nullptr;
};

// Placement reduced to what scoring and quests react to: the tile enters the grid and the event is
// raised. Free slots are neither built nor offered, so their cost stays out of the timings.
class PlaceSystem : public Core::System, public ICellPlaceSystem {
public:
    std::int32_t TotalCellsPlaced() const override { return 0; }
    const std::unordered_set<EmptyCellBehaviour*>& EmptyCells() const override { return empty; }
    // The order matters: the tile is rotated and on the grid before the event is raised, so a
    // handler that walks the board from the new tile finds it in its final position.
    void PlaceCellAt(CellBehaviour& cell, std::int32_t x, std::int32_t y,
                     std::int32_t rotation) override {
        cell.SetCellRotation(rotation);
        board->Grid()->AddCell(x, y, &cell);
        placed.Raise(&cell);
    }
    void RegenerateEmptyCells() override {}
    void DestroyEmptyCells() override {}
    Runtime::SceneObject& MakeEmptyCell(std::int32_t, std::int32_t) override {
        throw Runtime::InvalidOperationError("This placement makes no free slots");
    }
    Runtime::Event<CellBehaviour*>& OnCellPlaced() override { return placed; }

    Core::Dependency<IGridCreateSystem> board{this};
    Runtime::Event<CellBehaviour*> placed;
    std::unordered_set<EmptyCellBehaviour*> empty;
};

// Every overload does nothing, so a sound asked for during a placement adds only the call to the
// measured time.
class SilentSounds : public Core::System, public ISoundsSystem {
public:
    void PlayClip(const Runtime::AudioClipRef&) override {}
    void PlayClip(const Runtime::AudioClipRef&, bool) override {}
    void PlayClip(const Runtime::AudioClipRef&, float, bool) override {}
    void PlayClip(const Runtime::AudioClipRef&, float) override {}
};

// Grows a board one tile at a time in a fixed cycle: Prepare chooses a point and a tile for it,
// Commit places that tile, Grow opens the points around it. The three share at, next and
// rotations, so Commit may follow only a Prepare that returned true, once, and Grow must come
// after Commit and before the next Prepare.
class Game {
public:
    // The random choices come from the game's own generator with a fixed seed, so leaving the
    // scoring systems out does not shift the draws.
    explicit Game(int tiles, bool scoring = true) : random(42) {
        Backends::HeadlessPlatform::Install();
        Runtime::World::Reset();
        Runtime::Log::SetConsoleEnabled(false);
        {
            // Lives to the end of the block, so the components' life calls wait until the whole
            // tree stands and both calculators below are assigned.
            auto hold = Runtime::World::Current().HoldLifeCalls();
            SceneObject& root = SceneObject::Create("Engine");
            auto& engine = root.AddComponent<Core::EngineBehaviour>();
            SceneObject& systems = SceneObject::Create("Systems", &root);
            engine.SetSystems(&systems);
            board = &SceneObject::Create("GridCreateSystem", &systems).AddComponent<BoardSystem>();
            rules = &SceneObject::Create("CellPlaceRulesSystem", &systems)
                         .AddComponent<CellPlaceRulesSystem>();
            place = &SceneObject::Create("CellPlaceSystem", &systems).AddComponent<PlaceSystem>();
            SceneObject::Create("SoundsSystem", &systems).AddComponent<SilentSounds>();
            if (scoring) {
                auto& quests =
                    SceneObject::Create("QuestsSystem", &systems).AddComponent<QuestsSystem>();
                quests.connectionCalculator = std::make_shared<ConnectionCalculator>();
                auto& score =
                    SceneObject::Create("ScoreSystem", &systems).AddComponent<ScoreSystem>();
                score.scoreCalculator = std::make_shared<DirectNeighborScoreCalculator>();
            }
        }
        // The systems need this frame before the first placement: PlaceOne uses the rules and the
        // grid at once.
        Runtime::FrameLoop::Step(1.0f / 60);
        reward->amount = 3;
        for (const CellSection* section : {&farm, &forest, &road}) {
            auto descriptor = std::make_shared<QuestDescriptor>();
            descriptor->cellsCount = 3;
            descriptor->cellsReward = reward;
            // The deleter does nothing because the section is a member of this Game; the pointer
            // only lends it and must not outlive the Game.
            descriptor->cellSection =
                std::shared_ptr<const CellSection>(section, [](const CellSection*) {});
            descriptors.push_back(descriptor);
        }
        // The origin is not entered in known. It is the only point on offer at first, so it is
        // filled before Grow runs, and the grid check there keeps it from being offered again.
        frontier.push_back(Point(0, 0));
        while (placed < tiles) PlaceOne();
    }
    // Runs before the members are destroyed, so the tiles are gone before the sections they point
    // to.
    ~Game() { Runtime::World::Reset(); }

    // Makes a random tile that fits at a random free point; false when it did not fit.
    bool Prepare() {
        // Only the index is kept. The point stays in the frontier until Commit, so after a misfit
        // it can be drawn again with another tile.
        at = Pick(frontier.size());
        const Point point = frontier[at];
        // Forest stands twice among the five kinds, so it is drawn two times in five; the null
        // entry, one in five, makes a tile whose main kind is no section at all.
        const CellSection* main = kinds[Pick(kinds.size())];
        std::vector<const CellSection*> sections(6, main);
        if (Pick(3) != 0) {
            const CellSection* other = kinds[Pick(kinds.size())];
            // A run of one to three neighbouring sections that wraps around the tile: first 4 and
            // length 3 replace sections 4, 5 and 0. The other kind may equal the main one, which
            // leaves the tile uniform.
            const std::size_t first = Pick(6), length = 1 + Pick(3);
            for (std::size_t i = 0; i < length; ++i) sections[(first + i) % 6] = other;
        }
        SceneObject& object = SceneObject::Create("Tile");
        next = &object.AddComponent<CellBehaviour>();
        next->SetRawSections(sections);
        next->SetPassthroughFilter(Pick(2) == 0 ? main : nullptr);
        next->SetCellType(type);
        auto& quest = object.AddComponent<Quest>();
        // With placed at 9, 19 or 29 the tile being made is the tenth, twentieth or thirtieth. A
        // misfit leaves placed unchanged, so the tile that replaces it gets a quest too.
        if (placed % 10 == 9) {
            quest.state = QuestState::Active;
            quest.questDescriptor = descriptors[Pick(descriptors.size())];
        }
        // The rules are handed only the tile, so its point has to be set before they are asked for
        // rotations.
        next->SetPoint(point);
        rotations = rules->GetAvailableRotations(*next);
        if (!rotations.empty()) return true;
        // Removed at once, since no frame runs between attempts. From here next points to a
        // destroyed tile until Prepare is called again.
        SceneObject::DestroyImmediate(&object);
        return false;
    }
    // Places the prepared tile: what the benchmark measures.
    void Commit() {
        // A copy, because the erase below moves the later points down over this element.
        const Point point = frontier[at];
        frontier.erase(frontier.begin() + static_cast<std::ptrdiff_t>(at));
        // The list cannot be empty after a successful Prepare; with an empty one Pick would divide
        // by zero.
        place->PlaceCellAt(*next, point.x, point.y, rotations[Pick(rotations.size())]);
        ++placed;
    }
    void Grow() {
        const Point point = next->Point();
        for (const Point& direction : CellSection::Directions()) {
            const Point neighbour = point + direction;
            // Entering known on the first offer keeps a point that borders several tiles from
            // being queued more than once. An occupied point stops at the first test and is not
            // entered.
            if (!board->grid->Grid().CellExists(neighbour) && known.insert(neighbour).second)
                frontier.push_back(neighbour);
        }
    }
    GridBehaviour& Board() { return *board->grid; }
    CellBehaviour& Last() { return *next; }
    void PlaceOne() {
        while (!Prepare()) {
        }
        Commit();
        Grow();
    }

private:
    std::size_t Pick(std::size_t n) { return static_cast<std::size_t>(random() % n); }

    std::mt19937 random;
    CellSection farm{"Farm", SectionType::Farm}, forest{"Forest", SectionType::Forest};
    CellSection road{"Road", SectionType::Road, true};
    std::vector<const CellSection*> kinds = {&farm, &forest, &forest, &road, nullptr};
    std::shared_ptr<CellType> type = std::make_shared<CellType>();
    std::shared_ptr<Reward> reward = std::make_shared<Reward>();
    std::vector<std::shared_ptr<const QuestDescriptor>> descriptors;
    BoardSystem* board = nullptr;
    CellPlaceRulesSystem* rules = nullptr;
    PlaceSystem* place = nullptr;
    std::vector<Point> frontier;
    std::unordered_set<Point> known;
    std::size_t at = 0;
    CellBehaviour* next = nullptr;
    std::vector<std::int32_t> rotations;
    int placed = 0;
};

// Times one placement's commit on a board grown to state.range(0) tiles.
void TimePlacements(benchmark::State& state, bool withScoreAndQuests) {
    // Growing the board happens here, outside the measured time.
    Game game(static_cast<int>(state.range(0)), withScoreAndQuests);
    for (auto _ : state) {
        // Misfits are retried before the clock starts, so the number of attempts does not show in
        // the result.
        while (!game.Prepare()) {
        }
        const auto start = std::chrono::steady_clock::now();
        game.Commit();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        // Opens the points for the next Prepare, after the clock has stopped.
        game.Grow();
    }
}

void ScoreAndQuestsOfOnePlacement(benchmark::State& state) { TimePlacements(state, true); }

// The placement without score and quests, for comparison.
void PlacementAlone(benchmark::State& state) { TimePlacements(state, false); }

// The score alone: the regions that the new tile joins, walked once per kind of section.
void ScoreOfOnePlacement(benchmark::State& state) {
    // Scoring is on by default, so the score and quest systems also run inside PlaceOne below, but
    // before the clock starts.
    Game game(static_cast<int>(state.range(0)));
    DirectNeighborScoreCalculator calculator;
    std::uint64_t total = 0;
    for (auto _ : state) {
        game.PlaceOne();
        const auto start = std::chrono::steady_clock::now();
        // The tile is already on the board, as it is when the placement event is raised. Summing
        // the scores also keeps the call's result in use.
        total += calculator.CalculateScoreForCell(game.Board(), game.Last());
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    // The average score of a placement, which shows how much the walks had to count.
    state.counters["points"] = static_cast<double>(total) / static_cast<double>(state.iterations());
}

}  // namespace

// Each iteration adds a tile, so a run of 300 that starts at 100 tiles ends at 400, while one that
// starts at 10,000 grows by only 3 percent.
BENCHMARK(ScoreAndQuestsOfOnePlacement)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(300)
    ->UseManualTime();
// The same sizes and iterations as above, so that subtracting these times leaves what score and
// quests add.
BENCHMARK(PlacementAlone)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(300)->UseManualTime();
BENCHMARK(ScoreOfOnePlacement)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(300)->UseManualTime();
BENCHMARK_MAIN();
