// A long automatic Classic game in the authored game scene: 10,000 placements made by the
// headless runner's automatic player through the player's input path (tap on a free slot,
// taps on the preview, a hold), with a stock that never runs out. Timed is the game's own
// cost: the frames (FrameLoop::TimeInFrames), in which the taps are routed and the hold
// places the tile, quests and score follow and the free slots are rebuilt. The automatic
// player's work between frames (choosing a slot, aiming its taps) and the runner's report
// lines are left out, as a human player's thinking would be. Reported: the frame time of a
// placement over each thousand placements ("ms@1000" is the first thousand, "ms@10000" the
// last), the last thousand's over the first's, and the same ratio of the whole wall time
// ("wall last/first", the player included). The label is a digest of every line the game
// printed: the same game gives the same digest, so two builds that must play alike can be
// compared. HEXSCAPE_LONG_GAME_THOUSANDS sets a shorter (or longer) game, in thousands of
// placements, for profiling.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "Core/EngineBehaviour.h"
#include "Definitions/GameMode.h"
#include "HeadlessGame.h"
#include "QuietClassicGame.h"
#include "Runtime/Core/Log.h"
#include "Runtime/Core/Random.h"
#include "Runtime/Resources/Resources.h"
#include "Runtime/Scene/FrameLoop.h"
#include "Runtime/Scene/World.h"
#include "Runtime/Storage/StoragePaths.h"
#include "Scenes/SceneBuilders.h"
#include "Services/GameModeService.h"
#include "Systems/CellsProviderSystem/Classic/ClassicCellsProvider.h"
#include "headless/HeadlessPlatform.h"

namespace {

constexpr std::uint32_t Seed = 10;

int Thousands() {
    const char* text = std::getenv("HEXSCAPE_LONG_GAME_THOUSANDS");
    const int thousands = text ? std::atoi(text) : 0;
    return thousands > 0 ? thousands : 10;
}

void LongClassicGame(benchmark::State& state) {
    for (auto _ : state) {
        Backends::HeadlessPlatform::Install();
        App::QuietClassicGame::Load(Seed);
        std::uint32_t digest = 2166136261u;  // FNV-1a
        App::HeadlessGame game(
            [&digest](const std::string& line) {
                for (const char c : line)
                    digest = (digest ^ static_cast<unsigned char>(c)) * 16777619u;
                digest = (digest ^ '\n') * 16777619u;
            },
            Seed);
        game.Start();
        auto& classic = Core::EngineBehaviour::Get<ClassicCellsProvider>();

        using Clock = std::chrono::steady_clock;
        double total = 0, first = 0, last = 0, firstWall = 0, lastWall = 0;
        const int thousands = Thousands();
        for (int k = 1; k <= thousands; ++k) {
            classic.cellsLeft = 1'000'000'000;  // the stock never runs out
            const Clock::time_point start = Clock::now();
            const Clock::duration framesBefore = Runtime::FrameLoop::TimeInFrames();
            const int made = game.Autoplay(1000);
            const double frames =
                std::chrono::duration<double>(Runtime::FrameLoop::TimeInFrames() - framesBefore)
                    .count();
            const double wall = std::chrono::duration<double>(Clock::now() - start).count();
            if (made != 1000) {
                state.SkipWithError("The automatic player stopped before the last placement");
                break;
            }
            total += frames;
            const double perPlacement = frames / 1000 * 1e3;
            state.counters["ms@" + std::to_string(k * 1000)] = perPlacement;
            if (k == 1) {
                first = perPlacement;
                firstWall = wall;
            }
            last = perPlacement;
            lastWall = wall;
        }
        state.SetIterationTime(total);
        if (first > 0) state.counters["last/first"] = last / first;
        if (firstWall > 0) state.counters["wall last/first"] = lastWall / firstWall;
        std::ostringstream label;
        label << "game " << std::hex << digest;
        state.SetLabel(label.str());
        Runtime::World::Reset();
        Services::GameModeService::Instance().SetCurrentGameMode(nullptr);
    }
}

}  // namespace

BENCHMARK(LongClassicGame)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
