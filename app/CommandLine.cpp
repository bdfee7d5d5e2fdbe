/*
 * Turns the command line into an Options value or an error text, and builds the help and version
 * texts. One table serves both: ParseCommandLine looks an argument up in it and runs the entry's
 * apply function on the Options being filled, and Usage prints the same entries, so a new flag is
 * one new entry. The storage and settings flags are taken out of a copy of the arguments first,
 * then the table's flags are applied from left to right. Rules that span two flags are checked
 * after that loop, when the order in which they were typed no longer matters.
 */
#include "CommandLine.h"

#include <charconv>
#include <functional>
#include <sstream>

#include "ParseNumber.h"
#include "Runtime/GameServices/LeaderboardProtocol.h"

#ifndef HEXSCAPE_VERSION
#error "HEXSCAPE_VERSION must be the project's version"
#endif

namespace App {
namespace {

// Whether value is empty decides if the parser takes the next argument. apply then gets that text,
// or an empty string for a switch, stores it and returns false to reject it. A rejecting apply may
// leave the Options half changed, since the parser drops them on an error.
struct Flag {
    std::string name;
    std::string value;  // the value's name in the usage, empty for a switch
    std::string help;
    std::function<bool(Options&, const std::string&)> apply;
};

// Accepts numbers from 1 up, so "0" and "-3" are refused. out is written last: a refused text
// leaves the caller's default, such as 120 frames, as it was.
bool ParsePositive(const std::string& text, int& out) {
    int value = 0;
    if (!ParseNumber(text, value) || value <= 0) return false;
    out = value;
    return true;
}

// For options without a default. The number goes through a plain int, which picks the overload
// above, and out stays untouched unless the text is accepted; an unset optional is how the later
// checks see that a flag was not given.
bool ParsePositive(const std::string& text, std::optional<int>& out) {
    int value = 0;
    if (!ParsePositive(text, value)) return false;
    out = value;
    return true;
}

// Builds the table on the first call and returns the same one afterwards, so a pointer to an
// entry, as ParseCommandLine holds, stays valid. The order here is the order of the help text, and
// Usage relies on an entry named --help to place the settings flags.
const std::vector<Flag>& Flags() {
    static const std::vector<Flag> flags{
        {"--headless", "", "run without a window: the log tells what happens",
         [](Options& o, const std::string&) {
             o.headless = true;
             return true;
         }},
        {"--scene", "NAME",
         "the scene to start: MenuScene (the window's default when no game is asked for by"
         " --mode, --autoplay or --script) or GameScene (the default otherwise); a script may"
         " start in either",
         [](Options& o, const std::string& v) {
             if (v != "GameScene" && v != "MenuScene") return false;
             o.scene = v;
             return true;
         }},
        {"--frames", "N",
         "how many frames (1/60 s each) a run without a player lasts; default 120 headless,"
         " while the window is open otherwise",
         [](Options& o, const std::string& v) {
             // Recorded apart from the number, because --frames 120 would otherwise look like the
             // default; the screenshot check below depends on the difference.
             o.framesGiven = true;
             return ParsePositive(v, o.frames);
         }},
        {"--mode", "MODE", "the game mode: classic (default), blitz or creative",
         [](Options& o, const std::string& v) {
             if (v != "classic" && v != "blitz" && v != "creative") return false;
             o.mode = v;
             // Kept apart from mode, so that --mode classic, which repeats the default, still
             // makes a windowed run start in the game scene.
             o.modeGiven = true;
             return true;
         }},
        {"--seed", "N",
         "seed of the random generator (0 to 4294967295); the same seed gives the same game."
         " Without it a seed is chosen and printed",
         [](Options& o, const std::string& v) {
             // Unsigned, as an int could not hold the upper half of the range. Zero is a seed like
             // the others; a missing seed is the empty optional.
             std::uint32_t seed = 0;
             if (!ParseNumber(v, seed)) return false;
             o.seed = seed;
             return true;
         }},
        {"--autoplay", "N",
         "let the automatic player make up to N placements (it stops earlier when the game"
         " ends); it declines an offer to continue (as the script command decline does), so"
         " the game-over panel follows",
         [](Options& o, const std::string& v) { return ParsePositive(v, o.autoplay); }},
        {"--think", "SECONDS",
         "how long the automatic player thinks before each placement, in game seconds (a"
         " person's pace; the Blitz clock runs meanwhile); default 0",
         [](Options& o, const std::string& v) {
             float seconds = 0;
             if (!ParseSeconds(v, seconds)) return false;
             o.thinkTime = seconds;
             return true;
         }},
        {"--script", "FILE", "play the game from a script file (see below)",
         [](Options& o, const std::string& v) {
             if (v.empty()) return false;
             o.script = v;
             return true;
         }},
        {"--leaderboard", "URL",
         "the leaderboard server to sign in to (http://host:port); without it the"
         " \"LeaderboardServer\" preference, else the local leaderboards of the data folder",
         [](Options& o, const std::string& v) {
             // InstallGameServices applies the same test, so a URL accepted here selects the
             // online client there.
             if (!Runtime::GameServices::LeaderboardProtocol::IsServerUrl(v)) return false;
             o.leaderboardServer = v;
             return true;
         }},
        {"--leaderboard-show", "MODE",
         "print the best ten of the classic or blitz leaderboard and your rank, and stop",
         [](Options& o, const std::string& v) {
             // "creative" has to be refused here: ShowLeaderboard would show the classic board for
             // it.
             if (v != "classic" && v != "blitz") return false;
             o.leaderboardShow = v;
             return true;
         }},
        {"--leave", "",
         "when the game's commands are done, leave it through the pause panel's exit, which"
         " saves it; a later run with the same --data-dir and mode resumes it",
         [](Options& o, const std::string&) {
             o.leave = true;
             return true;
         }},
        {"--background", "",
         "when the game's commands are done, send the application to the background: the"
         " game is saved while it may still be continued, and its saved game deleted"
         " otherwise",
         [](Options& o, const std::string&) {
             o.background = true;
             return true;
         }},
        {"--dump-save", "FILE",
         "print a data file (a saved game, the statistics...) as JSON, record by record, and"
         " stop",
         [](Options& o, const std::string& v) {
             if (v.empty()) return false;
             o.dumpSave = v;
             return true;
         }},
        {"--screenshot", "FILE",
         "at the end of the run (after --frames N, the script or the automatic player) write"
         " what the window shows to FILE as a PNG",
         [](Options& o, const std::string& v) {
             if (v.empty()) return false;
             o.screenshot = v;
             return true;
         }},
        {"--version", "", "print the game's version and stop",
         [](Options& o, const std::string&) {
             o.version = true;
             return true;
         }},
        {"--help", "", "print this list and stop",
         [](Options& o, const std::string&) {
             o.help = true;
             return true;
         }},
    };
    return flags;
}

}  // namespace

// The result holds either Options and an empty error, or no Options and an error text. What
// Extract leaves must be flags and their values, so the program's own name does not belong in
// commandLine. A flag given twice is applied twice and the later value stays: --seed 1 --seed 2
// runs with 2.
ParseResult ParseCommandLine(const std::vector<std::string>& commandLine) {
    Options options;
    // Extract takes its flags out of the list it is given, hence the copy. It has to run before
    // the loop, which would report a settings flag as unknown.
    std::vector<std::string> arguments = commandLine;
    if (std::string error = Services::SettingsArguments::Extract(arguments, options.settings);
        !error.empty())
        return {std::nullopt, error};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const Flag* flag = nullptr;
        // The whole argument must match: "--frames=10" is unknown, while "--frames" followed by
        // "10" is found. The names in the table are unique, so the search needs no early exit.
        for (const Flag& candidate : Flags())
            if (candidate.name == argument) flag = &candidate;
        if (!flag) return {std::nullopt, "Unknown option '" + argument + "' (see --help)"};
        std::string value;
        if (!flag->value.empty()) {
            if (i + 1 >= arguments.size())
                return {std::nullopt, "Option " + argument + " needs a value " + flag->value};
            // Moves i on to the value, so the loop does not read it as a flag. The value is taken
            // whatever it looks like: in --script --headless the script's file is "--headless".
            // argument still refers to the flag, which the error below names.
            value = arguments[++i];
        }
        if (!flag->apply(options, value))
            return {std::nullopt, "Bad value '" + value + "' for " + argument + " (see --help)"};
    }
    // Help and version skip the checks below, so --help --think 2 prints the list. They do not
    // skip the loop above: an unknown flag or a bad value beside them is still an error.
    if (options.help || options.version) return {options, ""};
    // The optionals are tested for being set, not for their value, so --think 0 needs --autoplay
    // as well.
    if (options.thinkTime && !options.autoplay)
        return {std::nullopt, "Option --think paces the automatic player (--autoplay)"};
    if (options.autoplay && options.script)
        return {std::nullopt, "Options --autoplay and --script cannot be used together"};
    if (options.leaderboardShow && options.PlaysGame())
        return {std::nullopt, "Option --leaderboard-show does not play a game"};
    // A game starts in GameScene by default, so this catches --autoplay together with --scene
    // MenuScene. A script may start there, since it can click its way into a game.
    if (options.autoplay && options.StartScene() != "GameScene")
        return {std::nullopt, "Option --autoplay plays a game in GameScene only"};
    if (options.leave && options.background)
        return {std::nullopt, "Options --leave and --background cannot be used together"};
    if ((options.leave || options.background) && !options.PlaysGame())
        return {std::nullopt,
                "Options --leave and --background end a game (--autoplay or --script)"};
    if (options.screenshot && options.headless)
        return {std::nullopt, "Option --screenshot needs the window (leave out --headless)"};
    // A windowed run without a player has no end of its own unless --frames sets one, and the
    // picture is taken at the end.
    if (options.screenshot && !options.framesGiven && !options.PlaysGame())
        return {std::nullopt, "Option --screenshot needs --frames, --script or --autoplay"};
    return {options, ""};
}

// The leading std::string makes the + signs join text; the macro has to expand to something it can
// append, such as a quoted literal.
std::string Version() { return std::string("Hexscape ") + HEXSCAPE_VERSION + "\n"; }

std::string Usage() {
    std::ostringstream out;
    out << "Usage: hexscape [options]\n\nOptions:\n";
    constexpr std::size_t column = 22, width = 79;
    for (const Flag& flag : Flags()) {
        // The storage and settings flags stand before --help, which closes the list.
        if (flag.name == "--help") {
            out << Services::SettingsArguments::Usage();
            out << "                      (a game played by --autoplay or --script without\n"
                   "                      --data-dir keeps its files and settings in a fresh\n"
                   "                      temporary folder: nothing of an earlier run changes\n"
                   "                      it, and it changes nothing of the player's)\n";
        }
        // A switch shows its name alone; other flags show the name of their value after it, as in
        // "  --frames N".
        std::string line = "  " + flag.name + (flag.value.empty() ? "" : " " + flag.value);
        // Pads to the help column, or by one space when the flag is too long for it: "
        // --headless" has 12 characters and gets 10 spaces, while "  --leaderboard-show MODE" has
        // 25 and its help starts after a single space.
        line += std::string(line.size() < column ? column - line.size() : 1, ' ');
        // The help text wraps under its own column.
        std::istringstream words(flag.help);
        bool first = true;
        for (std::string word; words >> word; first = false) {
            // The 1 counts the space before the word, so a word that would bring the line to 80
            // characters starts the next one. The first word stays beside its flag however long it
            // is.
            if (!first && line.size() + 1 + word.size() > width) {
                out << line << "\n";
                line = std::string(column, ' ') + word;
            } else {
                line += (first ? "" : " ") + word;
            }
        }
        // The loop prints a line when the next word overflows it, so the last one is still waiting
        // here.
        out << line << "\n";
    }
    out << "\nA game prints the log, one line after each placement (point, rotation, points,\n"
           "quests completed and failed, the stock or the clock) and at the end the score\n"
           "and the tiles placed. A game whose --data-dir holds a saved game of its mode\n"
           "resumes it and first prints what it restored. A script may also start in the\n"
           "menu (--scene MenuScene) and play from there: click Classic, then\n"
           "wait-scene GameScene, then the game's commands.\n"
           "\nScript files hold one command per line; '#' starts a comment:\n"
           "  frames N         let N frames (1/60 s each) pass\n"
           "  tap X Y          tap the free slot at board point (X, Y): the tile is previewed\n"
           "  tap-preview      tap the preview: it turns to its next legal rotation\n"
           "  hold [SECONDS]   press the preview and hold it until it is placed\n"
           "                   (or for SECONDS), then let go\n"
           "  pause, resume    the pause button and the pause panel's resume button\n"
           "  continue [S]     accept the offer to continue an ended game: tap its watch\n"
           "                   button and watch the video to its end (or for S seconds;\n"
           "                   it then plays on with the next commands, and a later\n"
           "                   continue watches on)\n"
           "  decline          let the offer go: tap its backdrop until its countdown ends\n"
           "  skip             the skip button of the video that plays (it shows after a\n"
           "                   few seconds), else that of a Creative game\n"
           "  autoplay N       let the automatic player make up to N placements; it stops\n"
           "                   at an offer to continue, for the next command\n"
           "  wait-over [S]    let time pass until the game ends (at most S seconds, 600 by\n"
           "                   default)\n"
           "  screenshot FILE  write what the window shows to FILE as a PNG (not with\n"
           "                   --headless)\n"
           "  click NAME       click the interface element named NAME (for example the\n"
           "                   menu's Classic button) through the pointer, at its centre\n"
           "  wait-scene SCENE [S]  let time pass until SCENE (MenuScene or GameScene) is\n"
           "                   loaded anew and, in GameScene, its game has started (at\n"
           "                   most S seconds, 10 by default); the game commands then\n"
           "                   play that game\n";
    return out.str();
}

}  // namespace App
