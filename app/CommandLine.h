// The game's command line: a table of flags, parsed into Options. Unknown flags and bad
// values are errors that name the flag; --help prints every flag.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace App {

struct Options {
    std::string scene = "GameScene";
    int frames = 120;  // frames the headless run lasts, at 60 per second
    bool help = false;
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
std::string Usage();

}  // namespace App
