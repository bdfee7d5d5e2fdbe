// A long automatic Classic game in the authored game scene: 10,000 placements made by the
// headless runner's automatic player through the player's input path (tap on a free slot,
// taps on the preview, a hold), with a stock that never runs out. Reported: the cost of a
// placement, frames included, over each thousand placements ("ms@1000" is the first
// thousand, "ms@10000" the last), and the last thousand's cost over the first's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "Core/EngineBehaviour.h"
#include "Definitions/GameMode.h"
#include "HeadlessGame.h"
#include "Runtime/Core/Log.h"
#include "Runtime/Core/Random.h"
#include "Runtime/Resources/Resources.h"
#include "Runtime/Scene/World.h"
#include "Runtime/Storage/StoragePaths.h"
#include "Scenes/SceneBuilders.h"
#include "Services/GameModeService.h"
#include "Systems/CellsProviderSystem/Classic/ClassicCellsProvider.h"
#include "headless/HeadlessPlatform.h"

namespace {

constexpr int Thousands = 10;
constexpr std::uint32_t Seed = 10;

void LongClassicGame(benchmark::State& state) {
    for (auto _ : state) {
        Backends::HeadlessPlatform::Install();
        Runtime::Log::SetConsoleEnabled(false);
        Runtime::World::Reset();
        Runtime::StoragePaths::SetDataDirectory(std::filesystem::temp_directory_path() /
                                                "hexscape-bench-no-saves");
        Runtime::Random::Seed(Seed);
        Content::RegisterScenes();
        Services::GameModeService::Instance().SetCurrentGameMode(
            Runtime::Resources::Load<GameMode>("DataObjects/Game Modes/Classic"));
        Runtime::World::Current().LoadScene(Content::GameSceneName);
        App::HeadlessGame game([](const std::string&) {}, Seed);
        game.Start();
        auto& classic = Core::EngineBehaviour::Get<ClassicCellsProvider>();

        double total = 0, first = 0, last = 0;
        for (int k = 1; k <= Thousands; ++k) {
            classic.cellsLeft = 1'000'000'000;  // the stock never runs out
            const auto start = std::chrono::steady_clock::now();
            const int made = game.Autoplay(1000);
            const auto end = std::chrono::steady_clock::now();
            if (made != 1000) {
                state.SkipWithError("The automatic player stopped before 10,000 placements");
                break;
            }
            const double seconds = std::chrono::duration<double>(end - start).count();
            total += seconds;
            const double perPlacement = seconds / 1000 * 1e3;
            state.counters["ms@" + std::to_string(k * 1000)] = perPlacement;
            if (k == 1) first = perPlacement;
            last = perPlacement;
        }
        state.SetIterationTime(total);
        if (first > 0) state.counters["last/first"] = last / first;
        Runtime::World::Reset();
        Services::GameModeService::Instance().SetCurrentGameMode(nullptr);
    }
}

}  // namespace

BENCHMARK(LongClassicGame)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
