#include "CommandLine.h"

#include <charconv>
#include <functional>
#include <sstream>

namespace App {
namespace {

struct Flag {
    std::string name;
    std::string value;  // the value's name in the usage, empty for a switch
    std::string help;
    std::function<bool(Options&, const std::string&)> apply;
};

bool ParsePositive(const std::string& text, int& out) {
    int value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value <= 0)
        return false;
    out = value;
    return true;
}

const std::vector<Flag>& Flags() {
    static const std::vector<Flag> flags{
        {"--headless", "", "run without a window (the only mode of this build)",
         [](Options&, const std::string&) { return true; }},
        {"--scene", "NAME", "the scene to start: GameScene (default) or MenuScene",
         [](Options& o, const std::string& v) {
             if (v != "GameScene" && v != "MenuScene") return false;
             o.scene = v;
             return true;
         }},
        {"--frames", "N", "how many frames (1/60 s each) a headless run lasts; default 120",
         [](Options& o, const std::string& v) { return ParsePositive(v, o.frames); }},
        {"--help", "", "print this list and stop",
         [](Options& o, const std::string&) {
             o.help = true;
             return true;
         }},
    };
    return flags;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const Flag* flag = nullptr;
        for (const Flag& candidate : Flags())
            if (candidate.name == argument) flag = &candidate;
        if (!flag) return {std::nullopt, "Unknown option '" + argument + "' (see --help)"};
        std::string value;
        if (!flag->value.empty()) {
            if (i + 1 >= arguments.size())
                return {std::nullopt, "Option " + argument + " needs a value " + flag->value};
            value = arguments[++i];
        }
        if (!flag->apply(options, value))
            return {std::nullopt, "Bad value '" + value + "' for " + argument + " (see --help)"};
    }
    return {options, ""};
}

std::string Usage() {
    std::ostringstream out;
    out << "Usage: hexscape [options]\n\nOptions:\n";
    for (const Flag& flag : Flags()) {
        std::string left = flag.name + (flag.value.empty() ? "" : " " + flag.value);
        out << "  " << left << std::string(left.size() < 20 ? 20 - left.size() : 1, ' ')
            << flag.help << "\n";
    }
    return out.str();
}

}  // namespace App
