// The game's command line: a table of flags, parsed into Options, with the flags of the
// player's storage and settings (Services::SettingsArguments) taken out first. Unknown
// flags, bad values and flags that do not go together are errors that name the flag;
// --help prints every flag.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Services/SettingsArguments.h"

namespace App {

struct Options {
    // The scene to start; see StartScene.
    std::optional<std::string> scene;
    int frames = 120;          // frames a plain headless run lasts, at 60 per second
    bool framesGiven = false;  // --frames was given: a window closes after them too
    bool help = false;
    bool version = false;

    // Without --headless the game opens a window; --screenshot writes what it shows at the
    // end of the run.
    bool headless = false;
    std::optional<std::string> screenshot;

    // A headless game: the mode, the seed of the shared random generator, and who plays.
    std::string mode = "classic";  // classic, blitz or creative
    bool modeGiven = false;        // --mode was given
    std::optional<std::uint32_t> seed;
    std::optional<int> autoplay;     // placements the automatic player makes at most
    std::optional<float> thinkTime;  // game seconds it thinks before each placement
    std::optional<std::string> script;
    // How the game is left once its commands are done: through the pause panel's exit
    // (which saves it) or by the application going to the background (saved while it may
    // still be continued, deleted otherwise).
    bool leave = false;
    bool background = false;

    // A data file to print as JSON instead of running anything.
    std::optional<std::string> dumpSave;

    // The leaderboard server (--leaderboard URL), and a run that only shows a leaderboard.
    std::optional<std::string> leaderboardServer;
    std::optional<std::string> leaderboardShow;  // classic or blitz

    // The player's files and settings: --data-dir, --no-tutorial, --lang.
    Services::SettingsArguments settings;

    // Whether this run plays a game (automatic or scripted) rather than just stepping frames.
    bool PlaysGame() const { return autoplay.has_value() || script.has_value(); }
    // The scene a run starts in: --scene, else the game scene for a game, a run that names
    // its mode and any headless run, else (a player in the window) the menu.
    std::string StartScene() const {
        if (scene) return *scene;
        return headless || PlaysGame() || modeGiven ? "GameScene" : "MenuScene";
    }
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
std::string Usage();
// "Hexscape <version>" and a newline.
std::string Version();

}  // namespace App
