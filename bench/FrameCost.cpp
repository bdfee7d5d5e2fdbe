// The cost of one frame of the authored game scene in the window, on a compact board of
// 100, 500 (the web build's measurement, docs/web.md) and 5,000 tiles seen by the same start
// camera: the frame's logic and drawing, and the wait until the GPU has finished it (glFinish), so
// that what the driver queued counts. The boards grow by real turns (a tap on the free slot nearest
// the first tile, the completed hold) in a Classic game whose stock never runs out; the static
// tiles settle before the timing starts. Counters: draw calls, instances drawn and the tiles on the
// board. Needs a display: xvfb-run -a -s "-screen 0 1280x720x24"
// ./build/release/bench/bench_FrameCost
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "CompactBoard.h"
#include "Core/EngineBehaviour.h"
#include "Definitions/GameMode.h"
#include "QuietClassicGame.h"
#include "Runtime/Core/Log.h"
#include "Runtime/Core/Random.h"
#include "Runtime/Platform/Application.h"
#include "Runtime/Resources/Resources.h"
#include "Runtime/Scene/FrameLoop.h"
#include "Runtime/Scene/World.h"
#include "Runtime/Storage/StoragePaths.h"
#include "Scenes/SceneBuilders.h"
#include "Services/GameModeService.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Utils/ObjectsPool.h"
#include "glfw_gl/GlfwPlatform.h"

namespace {

constexpr float Frame = 1.0f / 60;

// The game scene in a hidden window with a compact board of `tiles` tiles.
class WindowGame {
public:
    explicit WindowGame(int tiles) {
        std::string error;
        platform = Backends::GlfwPlatform::Install(error, false);
        if (!platform) throw std::runtime_error(error);
        App::QuietClassicGame::Load(42);
        for (auto* pool : Runtime::World::Current().FindComponents<Utils::ObjectsPool>())
            for (auto& entry : pool->pools) entry.size = std::max(entry.size, 1024);
        Runtime::FrameLoop::RunUntil(
            [] {
                ICellPlaceSystem* place = nullptr;
                return Core::EngineBehaviour::Instance() && Core::EngineBehaviour::TryGet(place) &&
                       !place->EmptyCells().empty();
            },
            600, Frame);
        App::CompactBoard::Grow(tiles);
        // Tiles settle and the last slots grow before anything is timed.
        Runtime::FrameLoop::Run(90, Frame);
    }
    ~WindowGame() {
        Runtime::World::Reset();
        Services::GameModeService::Instance().SetCurrentGameMode(nullptr);
        Backends::GlfwPlatform::Uninstall();
    }

    double TimedFrame() {
        const auto start = std::chrono::steady_clock::now();
        Runtime::FrameLoop::Step(Frame);
        Backends::GlRenderer::Finish();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const Backends::FrameStats& Stats() const { return platform->Renderer().Stats(); }

private:
    Backends::GlfwPlatform* platform = nullptr;
};

void FrameOfTheGameScene(benchmark::State& state) {
    WindowGame game(static_cast<int>(state.range(0)));
    double draws = 0, instances = 0, triangles = 0;
    for (auto _ : state) {
        state.SetIterationTime(game.TimedFrame());
        draws += game.Stats().drawCalls;
        instances += static_cast<double>(game.Stats().instances);
        triangles += static_cast<double>(game.Stats().triangles);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["draws"] = draws / frames;
    state.counters["instances"] = instances / frames;
    state.counters["triangles"] = triangles / frames;
    state.counters["tiles"] = static_cast<double>(state.range(0));
    state.counters["static"] = static_cast<double>(game.Stats().staticRenderers);
    state.counters["moving"] = static_cast<double>(game.Stats().movingRenderers);
}

}  // namespace

BENCHMARK(FrameOfTheGameScene)
    ->Arg(100)
    ->Arg(500)
    ->Arg(5000)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
