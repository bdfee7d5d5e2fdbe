// The automatic player's judgement on large boards: a long Classic game in the authored game
// scene is played by the headless runner's automatic player to 100 and then to 10,000 tiles
// (a stock that never runs out); at each size a PlacementChooser of the board's open quests
// chooses the head tile's placement among the offered free slots. Reported per size: the
// cost of one choice ("choose_us", the look-ahead over the slots and rotations), of a choice
// that first reads every open quest again ("refresh_us", more than any turn reads: a turn
// reads only the quests watching the point just filled), the slots offered and the open
// quests. A turn's choice should cost about as much at 10,000 tiles as at 100.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "Core/EngineBehaviour.h"
#include "Definitions/GameMode.h"
#include "Entities/Cell/EmptyCellBehaviour.h"
#include "Entities/Grid/GridBehaviour.h"
#include "Entities/Quest/Quest.h"
#include "HeadlessGame.h"
#include "PlacementChooser.h"
#include "QuietClassicGame.h"
#include "Runtime/Core/Log.h"
#include "Runtime/Core/Random.h"
#include "Runtime/Resources/Resources.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/Scene/World.h"
#include "Runtime/Storage/StoragePaths.h"
#include "Scenes/SceneBuilders.h"
#include "Services/GameModeService.h"
#include "Systems/CellPlaceRulesSystem/ICellPlaceRulesSystem.h"
#include "Systems/CellPlaceSystem/CellTemplateProbe.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Systems/CellsProviderSystem/Classic/ClassicCellsProvider.h"
#include "Systems/CellsProviderSystem/ICellsProvider.h"
#include "Systems/GridCreateSystem/IGridCreateSystem.h"
#include "Systems/QuestsSystem/QuestsSystem.h"
#include "headless/HeadlessPlatform.h"

namespace {

constexpr std::uint32_t Seed = 10;
constexpr int Repeats = 200;

double Microseconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double, std::micro>(duration).count();
}

// Times the choice on the board as it stands and files the counters under `size`.
void MeasureChoice(benchmark::State& state, const std::string& size) {
    using Core::EngineBehaviour;
    auto& quests = EngineBehaviour::Get<QuestsSystem>();
    auto& rules = EngineBehaviour::Get<ICellPlaceRulesSystem>();
    std::vector<Data::Point> slots;
    for (EmptyCellBehaviour* slot : EngineBehaviour::Get<ICellPlaceSystem>().EmptyCells())
        if (slot && slot->Owner().ActiveInHierarchy()) slots.push_back(slot->Point());
    CellTemplateProbe probes(Runtime::SceneObject::Create("Benchmark probes"));
    ICell& head = probes.For(EngineBehaviour::Get<ICellsProvider>().PeekCell());
    GridBehaviour& board = *EngineBehaviour::Get<IGridCreateSystem>().Grid();
    std::mt19937 choices(Seed);

    double refresh = 0, choose = 0;
    for (int i = 0; i < Repeats; ++i) {
        App::PlacementChooser chooser(rules, &quests);
        for (Quest* quest : quests.Quests()) chooser.NoteQuest(*quest);
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(chooser.Choose(board, head, nullptr, slots, choices));
        const auto middle = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(chooser.Choose(board, head, nullptr, slots, choices));
        const auto end = std::chrono::steady_clock::now();
        refresh += Microseconds(middle - start);
        choose += Microseconds(end - middle);
    }
    int open = 0;
    for (Quest* quest : quests.Quests()) open += quest->IsQuestActive() ? 1 : 0;
    state.counters["choose_us@" + size] = choose / Repeats;
    state.counters["refresh_us@" + size] = refresh / Repeats;
    state.counters["slots@" + size] = static_cast<double>(slots.size());
    state.counters["open_quests@" + size] = open;
}

void AutomaticPlayerChoice(benchmark::State& state) {
    for (auto _ : state) {
        Backends::HeadlessPlatform::Install();
        App::QuietClassicGame::Load(Seed);
        App::HeadlessGame game([](const std::string&) {}, Seed);
        game.Start();
        auto& classic = Core::EngineBehaviour::Get<ClassicCellsProvider>();
        for (int tiles : {100, 10'000}) {
            classic.cellsLeft = 1'000'000'000;  // the stock never runs out
            game.Autoplay(tiles - game.Placements());
            if (game.Placements() != tiles) {
                state.SkipWithError("The automatic player stopped early");
                break;
            }
            MeasureChoice(state, std::to_string(tiles));
        }
        Runtime::World::Reset();
        Services::GameModeService::Instance().SetCurrentGameMode(nullptr);
    }
}

}  // namespace

BENCHMARK(AutomaticPlayerChoice)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
