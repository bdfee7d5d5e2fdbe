// Hexscape's entry point: reads the command line and runs the game.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "HeadlessRunner.h"
#include "Services/SettingsArguments.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    Services::SettingsArguments settings;
    if (const std::string error = Services::SettingsArguments::Extract(arguments, settings);
        !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    const App::ParseResult parsed = App::ParseCommandLine(arguments);
    if (!parsed.options) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options->help) {
        std::printf("%s%s", App::Usage().c_str(), Services::SettingsArguments::Usage().c_str());
        return 0;
    }
    try {
        settings.Apply();
        return App::RunHeadless(*parsed.options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Error: %s\n", e.what());
        return 1;
    }
}
