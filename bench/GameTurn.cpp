// One full turn of game logic in the authored game scene, on boards of 100, 1,000 and
// 10,000 tiles: the tap on a free slot (the preview at its first legal rotation, its
// outlines), then what the completed hold does (the supply's pop, the tile made and placed,
// quests, score, outlines cleared, the free slots rebuilt for the next tile, the stock
// reported). The board grows by the same turns from a fixed seed, in a Classic game whose
// stock never runs out: on a random free slot each turn, as the automatic player plays
// (a ragged board with a long ring of slots), or on the free slot nearest the first tile
// (a compact board, as a player who builds outwards makes). Frames between turns (the
// slots' growth, the destruction of the old preview) are not timed there; FramesAfterATurn
// times them: the frames of 1/60 s in the half second after a turn, per frame. The scene
// keeps its authored pools. Counters: the free slots offered after a turn and the tiles on
// the board before it, on average over the turns.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

#include "Core/EngineBehaviour.h"
#include "Definitions/GameMode.h"
#include "Entities/Cell/EmptyCellBehaviour.h"
#include "Entities/PreviewCell/PlacementIndicator.h"
#include "Entities/PreviewCell/PreviewCellBehaviour.h"
#include "Entities/Quest/Quest.h"
#include "QuietClassicGame.h"
#include "Runtime/Core/Log.h"
#include "Runtime/Core/Random.h"
#include "Runtime/Resources/Resources.h"
#include "Runtime/Scene/FrameLoop.h"
#include "Runtime/Scene/World.h"
#include "Runtime/Storage/StoragePaths.h"
#include "Scenes/SceneBuilders.h"
#include "Services/GameModeService.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Systems/CellPreviewSystem/CellPreviewSystem.h"
#include "Systems/CellsProviderSystem/Classic/ClassicCellsProvider.h"
#include "Systems/ScoreSystem/IScoreSystem.h"
#include "headless/HeadlessPlatform.h"

namespace {

constexpr float Frame = 1.0f / 60;

enum class Growth { Random, Compact };

class Game {
public:
    Game(int tiles, Growth growth, std::uint32_t seed) : growth(growth), choices(seed) {
        Backends::HeadlessPlatform::Install();
        App::QuietClassicGame::Load(seed);

        Runtime::FrameLoop::RunUntil(
            [] {
                ICellPlaceSystem* place = nullptr;
                return Core::EngineBehaviour::Instance() && Core::EngineBehaviour::TryGet(place) &&
                       !place->EmptyCells().empty();
            },
            600, Frame);
        place = &Core::EngineBehaviour::Get<ICellPlaceSystem>();
        preview = &Core::EngineBehaviour::Get<CellPreviewSystem>();
        classic = &Core::EngineBehaviour::Get<ClassicCellsProvider>();
        if (place->EmptyCells().empty()) throw std::runtime_error("The game did not start");
        // Growing the board: a frame every few turns is enough to clear what they left.
        for (int turn = 1; place->TotalCellsPlaced() < tiles; ++turn) Turn(turn % 16 == 0);
        Runtime::FrameLoop::Run(1, 0.5f);
    }
    ~Game() {
        Runtime::World::Reset();
        Services::GameModeService::Instance().SetCurrentGameMode(nullptr);
    }

    // The frames of the half second after a turn; returns the seconds each took on average.
    double FramesAfterATurn() {
        Turn(false);
        constexpr int frames = 30;
        const auto start = std::chrono::steady_clock::now();
        Runtime::FrameLoop::Run(frames, Frame);
        const auto end = std::chrono::steady_clock::now();
        return std::chrono::duration<double>(end - start).count() / frames;
    }

    // One turn, then (unless told otherwise) a frame; returns the seconds its logic took.
    double Turn(bool frame = true) {
        classic->cellsLeft = 1'000'000;  // the stock never runs out
        EmptyCellBehaviour* slot = PickSlot();
        const auto start = std::chrono::steady_clock::now();
        preview->PreviewCellAt(*slot);
        PreviewCellBehaviour* controller = preview->Controller();
        if (!controller) throw std::runtime_error("The tap made no preview");
        controller->OnCellSpawn.Raise();  // the completed hold
        const auto end = std::chrono::steady_clock::now();
        slotsOffered += static_cast<double>(place->EmptyCells().size());
        // The frame of the slots' growth and the old preview's destruction.
        if (frame) Runtime::FrameLoop::Run(1, 0.5f);
        if (place->EmptyCells().empty()) throw std::runtime_error("No free slot is left");
        return std::chrono::duration<double>(end - start).count();
    }

    int Tiles() const { return place->TotalCellsPlaced(); }
    // Sums the free slots offered after each turn.
    double slotsOffered = 0;

private:
    EmptyCellBehaviour* PickSlot() {
        const auto& slots = place->EmptyCells();
        std::vector<EmptyCellBehaviour*> offered(slots.begin(), slots.end());
        std::sort(offered.begin(), offered.end(), [](EmptyCellBehaviour* a, EmptyCellBehaviour* b) {
            const Data::Point pa = a->Point(), pb = b->Point();
            return pa.x != pb.x ? pa.x < pb.x : pa.y < pb.y;
        });
        if (growth == Growth::Random) return offered[choices() % offered.size()];
        auto distance = [](const Data::Point& p) {
            return (std::abs(p.x) + std::abs(p.y) + std::abs(p.x + p.y)) / 2;
        };
        return *std::min_element(offered.begin(), offered.end(),
                                 [&](EmptyCellBehaviour* a, EmptyCellBehaviour* b) {
                                     return distance(a->Point()) < distance(b->Point());
                                 });
    }

    Growth growth;
    std::mt19937 choices;
    ICellPlaceSystem* place = nullptr;
    CellPreviewSystem* preview = nullptr;
    ClassicCellsProvider* classic = nullptr;
};

// Each turn adds a tile; so that the board keeps about the size asked for, a board that
// has grown by a twentieth (at least 25 tiles) is built again from the next seed.
// `frames` times the frames after each turn instead of the turn.
void Measure(benchmark::State& state, Growth growth, bool frames = false) {
    const int tiles = static_cast<int>(state.range(0));
    const int growthAllowed = std::max(25, tiles / 20);
    std::uint32_t seed = 42;
    auto game = std::make_unique<Game>(tiles, growth, seed);
    double slots = 0, boardTiles = 0;
    for (auto _ : state) {
        if (game->Tiles() >= tiles + growthAllowed) {
            game.reset();
            game = std::make_unique<Game>(tiles, growth, ++seed);
        }
        boardTiles += game->Tiles();
        game->slotsOffered = 0;
        state.SetIterationTime(frames ? game->FramesAfterATurn() : game->Turn());
        slots += game->slotsOffered;
    }
    const double turns = static_cast<double>(state.iterations());
    state.counters["slots"] = slots / turns;
    state.counters["tiles"] = boardTiles / turns;
}

void OneTurnRandomBoard(benchmark::State& state) { Measure(state, Growth::Random); }
void OneTurnCompactBoard(benchmark::State& state) { Measure(state, Growth::Compact); }
void FramesAfterATurnRandomBoard(benchmark::State& state) { Measure(state, Growth::Random, true); }
void FramesAfterATurnCompactBoard(benchmark::State& state) {
    Measure(state, Growth::Compact, true);
}

}  // namespace

BENCHMARK(OneTurnRandomBoard)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(OneTurnCompactBoard)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(FramesAfterATurnRandomBoard)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(100)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(FramesAfterATurnCompactBoard)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(100)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
