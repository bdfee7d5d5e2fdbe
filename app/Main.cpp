// Hexscape's entry point: reads the command line and runs the game in its window, or
// without one with --headless.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "DataFileDump.h"
#include "HeadlessRunner.h"
#include "Runtime/Resources/AssetPaths.h"
#include "WindowRunner.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const App::ParseResult parsed = App::ParseCommandLine(arguments);
    if (!parsed.options) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options->help) {
        std::printf("%s", App::Usage().c_str());
        return 0;
    }
    if (parsed.options->version) {
        std::printf("%s", App::Version().c_str());
        return 0;
    }
    // A data file is printed without a game, a window or the assets.
    if (parsed.options->dumpSave) return App::DumpDataFile(*parsed.options->dumpSave);
    if (Runtime::AssetPaths::Root().empty()) {
        std::string places;
        for (const auto& candidate : Runtime::AssetPaths::DefaultCandidates())
            places += "\n  " + candidate.string();
        std::fprintf(stderr, "Error: no assets folder found; looked in:%s\n", places.c_str());
        return 1;
    }
    try {
        const App::Options& options = *parsed.options;
        return options.headless ? App::RunHeadless(options) : App::RunWindow(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Error: %s\n", e.what());
        return 1;
    }
}
