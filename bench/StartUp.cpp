// Start-up to the first drawn frame: the game as its start command runs it (hexscape
// --frames 1: the window, the game scene, its first frame shown, and closing again) against
// a bare GLFW window that clears and shows one frame and closes. Each start runs in a fresh
// process (fork), so every one-time set-up of the process counts, and ends with the GPU
// finished. The ratio of the two times is what to read.
// Needs a display that stays up between the starts:
//   xvfb-run -a -s "-screen 0 1280x720x24 -noreset" ./build/release/bench/bench_StartUp
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "CommandLine.h"
#include "Runtime/Core/Log.h"
#include "WindowRunner.h"
#include "glfw_gl/BareFrame.h"

namespace {

// Seconds from the fork to the end of `start` in the child; a child that fails stops the run.
double TimeInChild(const std::function<int()>& start) {
    const auto begin = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        // The child's output would only mix into the table.
        if (!std::freopen("/dev/null", "w", stdout)) _exit(3);
        _exit(start());
    }
    int status = 0;
    waitpid(child, &status, 0);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    if (WIFSIGNALED(status))
        throw std::runtime_error("A start-up died of signal " + std::to_string(WTERMSIG(status)));
    if (WEXITSTATUS(status) != 0)
        throw std::runtime_error("A start-up failed with " + std::to_string(WEXITSTATUS(status)) +
                                 " (is there a display? run under xvfb-run -a)");
    return seconds;
}

int BareWindow() { return Backends::ShowBareFrame() ? 0 : 1; }

int Game() {
    Runtime::Log::SetConsoleEnabled(false);
    App::Options options;
    options.scene = "GameScene";
    options.frames = 1;
    options.framesGiven = true;
    options.settings.dataDirectory =
        std::filesystem::temp_directory_path() / "hexscape-bench-start";
    return App::RunWindow(options);
}

void StartUp(benchmark::State& state, const std::function<int()>& start) {
    for (auto _ : state) state.SetIterationTime(TimeInChild(start));
}

void BareGlfwWindow(benchmark::State& state) { StartUp(state, BareWindow); }
void GameToFirstFrame(benchmark::State& state) { StartUp(state, Game); }

}  // namespace

BENCHMARK(BareGlfwWindow)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(GameToFirstFrame)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
