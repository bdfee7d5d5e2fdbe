// Save and load of a 10,000-tile game (tests/support/SavedGameSample.h: rows of tiles, every
// fourth a quest tile) to and from memory: our codec against Mono's binary serializer on
// the same records (bench/SaveLoadMono.cs), side by side in one run. After the benchmarks
// it runs the Mono side and prints the ratios, and the memory one load takes at its peak
// against what the loaded game holds.
//   ./build/release/bench/bench_SaveLoad
// SaveOurs: the record to the file's bytes. LoadOurs: the bytes to the record. LoadChecked:
// the loader's whole decoding, every tile's assets found again as a resumed game does.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>

#include "ContentAssets.h"
#include "Utils/GameDataLoader.h"
#include "support/SavedGameSample.h"

namespace {

constexpr int Tiles = 10000;
constexpr int MonoRounds = 10;

namespace Serialization = Utils::Serialization;

// Heap bytes in use and their peak, counted by the replaced operator new and delete below.
std::atomic<std::size_t> heapInUse{0};
std::atomic<std::size_t> heapPeak{0};

const Data::GameData& Game() {
    static const Data::GameData game = SavedGameSample::Board(Tiles);
    return game;
}

const std::vector<std::uint8_t>& File() {
    static const std::vector<std::uint8_t> bytes = Serialization::Write(Game());
    return bytes;
}

void SaveOurs(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Serialization::Write(Game()));
    state.counters["bytes"] = static_cast<double>(File().size());
}
BENCHMARK(SaveOurs)->Unit(benchmark::kMillisecond);

void LoadOurs(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Serialization::Read<Data::GameData>(File()));
}
BENCHMARK(LoadOurs)->Unit(benchmark::kMillisecond);

void LoadChecked(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Utils::GameDataLoader::Decode(File()));
}
BENCHMARK(LoadChecked)->Unit(benchmark::kMillisecond);

// Keeps the mean time of each benchmark, in milliseconds, besides printing it.
class KeepingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                milliseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> milliseconds;
};

// What Mono's side printed: "save-ms", "load-ms" and "bytes"; empty when it could not run.
std::map<std::string, double> RunMono() {
    const std::string command = std::string("'") + HEXSCAPE_MONO + "' '" + HEXSCAPE_MONO_BENCH +
                                "' " + std::to_string(Tiles) + " " + std::to_string(MonoRounds);
    std::map<std::string, double> values;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return values;
    char key[32];
    double value = 0;
    while (std::fscanf(pipe, "%31s %lf", key, &value) == 2) values[key] = value;
    if (::pclose(pipe) != 0) values.clear();
    return values;
}

}  // namespace

void* operator new(std::size_t size) {
    void* block = std::malloc(size ? size : 1);
    if (!block) throw std::bad_alloc();
    const std::size_t now = heapInUse += malloc_usable_size(block);
    for (std::size_t peak = heapPeak; now > peak && !heapPeak.compare_exchange_weak(peak, now);) {
    }
    return block;
}
// These replace the standard ones, so malloc's blocks are theirs to free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* block) noexcept {
    if (!block) return;
    heapInUse -= malloc_usable_size(block);
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
#pragma GCC diagnostic pop

int main(int argc, char** argv) {
    Content::ContentAssets::Register();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    File();
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // One load, measured on the heap: its peak against what the loaded game keeps.
    const std::size_t before = heapInUse;
    heapPeak = before;
    std::size_t kept = 0, peak = 0;
    {
        const Data::GameData loaded = Serialization::Read<Data::GameData>(File());
        kept = heapInUse - before;
        peak = heapPeak - before;
    }
    std::printf(
        "\nOne load of the %zu-byte file: %.1f MB at the peak, %.1f MB kept by the game"
        " (peak %.2f times the game's records)\n",
        File().size(), peak / 1e6, kept / 1e6, static_cast<double>(peak) / kept);

    const std::map<std::string, double> mono = RunMono();
    if (mono.empty()) {
        std::printf("Mono's side did not run (%s)\n", HEXSCAPE_MONO_BENCH);
        return 1;
    }
    const double save = reporter.milliseconds["SaveOurs"], load = reporter.milliseconds["LoadOurs"];
    std::printf("Mono, %d tiles, %.0f-byte file: save %.2f ms, load %.2f ms\n", Tiles,
                mono.at("bytes"), mono.at("save-ms"), mono.at("load-ms"));
    std::printf(
        "Ours against Mono: save %.1f times faster, load %.1f times faster"
        " (%.1f with every tile's assets found)\n",
        mono.at("save-ms") / save, mono.at("load-ms") / load,
        mono.at("load-ms") / reporter.milliseconds["LoadChecked"]);
    return 0;
}
