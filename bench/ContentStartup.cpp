// What the game's content costs at start-up: every procedural mesh of the tile set built
// afresh (the free slot and the preview ring included), and the music composed afresh.
// Both happen once per process; run it with the release preset.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ContentAssets.h"
#include "Runtime/Rendering/MeshLibrary.h"
#include "Runtime/Resources/AssetPaths.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/Scene/World.h"
#include "Sounds/MusicPieces.h"
#include "Templates/GameTemplates.h"
#include "headless/HeadlessPlatform.h"

namespace {

std::vector<std::string> TemplatePaths() {
    std::vector<std::string> paths{"Prefabs/Empty Cell", Content::GameTemplates::PreviewController};
    for (const auto& file :
         std::filesystem::directory_iterator(Runtime::AssetPaths::FolderOf("Prefabs/Cells")))
        paths.push_back("Prefabs/Cells/" + file.path().stem().string());
    return paths;
}

void TileSetMeshes(benchmark::State& state) {
    Backends::HeadlessPlatform::Install();
    Runtime::World::Reset();
    Content::ContentAssets::Register();
    Content::GameTemplates::Register();
    const std::vector<std::string> paths = TemplatePaths();
    for (auto _ : state) {
        Runtime::MeshLibrary::Clear();
        for (const std::string& path : paths)
            Runtime::SceneObject::DestroyImmediate(
                &Runtime::ObjectTemplates::Find(path)->Instantiate());
    }
    state.counters["templates"] = static_cast<double>(paths.size());
    Runtime::World::Reset();
}
BENCHMARK(TileSetMeshes)->Unit(benchmark::kMillisecond);

void Music(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Sounds::MusicPieces::Compose());
}
BENCHMARK(Music)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
