// What a press costs the pointer routing on boards of 100, 1,000 and 10,000 tiles: the hit
// test of a screen point in the middle of the view (the interface first, then the colliders
// on the camera's ray), with the camera of the game's start view over a spiral of static
// hexagonal tiles and a ring of free slots that may move. The cost should follow the tiles
// under the ray, not the size of the board.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "Runtime/Core/Log.h"
#include "Runtime/Physics/HexPrismCollider.h"
#include "Runtime/Platform/PointerRouter.h"
#include "Runtime/Rendering/Camera.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/Scene/World.h"
#include "headless/HeadlessPlatform.h"

namespace {

using Runtime::SceneObject;
using Runtime::Vector3;

// The centre of cell (x, y) of a board with cells of 0.5.
Vector3 CellCentre(int x, int y) {
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    return {0.75f * fx, 0, -(0.8660254f * fy + 0.4330127f * fx)};
}

// Cells in rings around the origin, nearest first, until `count` are placed.
std::vector<std::pair<int, int>> Spiral(int count) {
    static const int directions[6][2] = {{0, -1}, {1, -1}, {1, 0}, {0, 1}, {-1, 1}, {-1, 0}};
    std::vector<std::pair<int, int>> cells{{0, 0}};
    for (int ring = 1; static_cast<int>(cells.size()) < count; ++ring) {
        int x = -ring, y = ring;  // ring steps south-west of the origin
        for (const auto& direction : directions)
            for (int step = 0; step < ring; ++step) {
                cells.emplace_back(x, y);
                x += direction[0], y += direction[1];
            }
    }
    cells.resize(static_cast<std::size_t>(count));
    return cells;
}

void PressOnTheBoard(benchmark::State& state) {
    Backends::HeadlessPlatform::Install();
    Runtime::Log::SetConsoleEnabled(false);
    Runtime::World::Reset();
    SceneObject& eye = SceneObject::Create("Main Camera");
    auto& camera = eye.AddComponent<Runtime::Camera>();
    camera.farClip = 26;
    eye.SetEulerAngles({55, 0, 0});
    eye.SetPosition({0, 12.79f, -8.6f});
    const auto cells = Spiral(static_cast<int>(state.range(0)));
    for (const auto& [x, y] : cells) {
        SceneObject& tile = SceneObject::Create("Tile");
        tile.SetPosition(CellCentre(x, y));
        tile.AddComponent<Runtime::HexPrismCollider>();
        tile.SetStatic(true);
    }
    // The free slots around the board stay movable.
    const int ring = static_cast<int>(std::sqrt(static_cast<double>(cells.size()) / 3.0)) + 2;
    const float radius = static_cast<float>(ring) * 0.87f;
    for (int i = 0; i < 6 * ring && i < 256; ++i) {
        SceneObject& slot = SceneObject::Create("Slot");
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(6 * ring);
        slot.SetPosition({std::cos(angle) * radius, 0, std::sin(angle) * radius});
        slot.AddComponent<Runtime::HexPrismCollider>();
    }
    Runtime::PointerRouter::HitTest({640, 360});  // files the static tiles once
    for (auto _ : state) benchmark::DoNotOptimize(Runtime::PointerRouter::HitTest({640, 360}));
    state.counters["tiles"] = static_cast<double>(cells.size());
    Runtime::World::Reset();
}

}  // namespace

BENCHMARK(PressOnTheBoard)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
