/*
 * Turns parsed options into one run of the application and returns its exit code. RunGame reads
 * and checks the script, installs the display and the services, seeds the random numbers and loads
 * the start scene. It then either just steps frames or hands control to a HeadlessGame, driven by
 * the automatic player or by the script's commands. The display is passed in, so the same run
 * works with or without a window. Rejected scripts and settings give 2; failures while setting up
 * or running give 1.
 */
#include "HeadlessRunner.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "GameServicesSetup.h"
#include "HeadlessGame.h"
#include "ProgressReport.h"
#include "Runtime/Core/Random.h"
#include "Runtime/Localization/Localization.h"
#include "Runtime/Platform/Application.h"
#include "Runtime/Resources/Resources.h"
#include "Runtime/Scene/FrameLoop.h"
#include "Runtime/Scene/World.h"
#include "Scenes/SceneBuilders.h"
#include "Script.h"
#include "Services/GameModeService.h"
#include "Services/LanguagesService.h"
#include "Services/SettingsService.h"
#include "headless/HeadlessPlatform.h"

namespace App {
namespace {

// A fresh folder for the player's files of one run, removed with everything in it.
class RunFolder {
public:
    // mkdtemp writes the unique name over the six X's in place, so it needs a writable buffer; the
    // path is taken from that buffer only once the folder exists.
    RunFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "hexscape-run-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("Could not create a temporary data folder");
        path = pattern;
    }
    ~RunFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor; such
        // a failure is ignored.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    // A copy would be a second owner, and the first one destroyed would delete the folder under
    // the other.
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

void Print(const std::string& line) {
    std::fprintf(stdout, "%s\n", line.c_str());
    // Flushed after each line, so progress shows at once even when the output goes to a pipe or a
    // file.
    std::fflush(stdout);
}

// Flushes stdout first, so the error comes after the lines that led up to it, and returns the code
// so that callers can write "return Fail(...)".
int Fail(const std::string& message, int code) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", message.c_str());
    return code;
}

// Binary mode keeps the line endings as they are in the file. An empty file gives an empty string,
// not nullopt: inserting an empty buffer sets the fail bit on `text`, but only the state of `file`
// is tested.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) return std::nullopt;
    return text.str();
}

// Any value other than "blitz" and "creative" selects Classic, so an unknown mode is not reported
// here.
std::string ModeAssetName(const std::string& mode) {
    if (mode == "blitz") return "Blitz";
    if (mode == "creative") return "Creative";
    return "Classic";
}

// What the menu does before a game: the offered languages and the player's settings
// (with what --no-tutorial and --lang wrote into them).
void LoadSettings() {
    Services::LanguagesService::Instance().LoadLanguages();
    Runtime::Localization::Instance().InitializationOperation().WaitForCompletion();
    Services::SettingsService::Instance().Load();
}

// The headless display: nothing to show; a run without a player steps its frames.
class HeadlessDisplay : public RunDisplay {
public:
    bool Install(std::string&) override {
        Backends::HeadlessPlatform::Install();
        return true;
    }
    void RunFrames(const Options& options) override {
        // Each frame advances the game by the same 1/60 s that HeadlessGame uses: 600 frames are
        // 10 seconds of game time.
        Runtime::FrameLoop::Run(options.frames, HeadlessGame::FrameTime);
    }
    bool CanScreenshot() const override { return false; }
    bool Screenshot(const std::string&, std::string& error) override {
        error = "A screenshot needs the window (leave out --headless)";
        return false;
    }
};

// Seconds a script waits for a scene by default.
constexpr float SceneWait = 10;

// A failed capture becomes a GameCommandError, so within a script it is reported with its line,
// and elsewhere it ends in RunGame's own handlers.
void TakeScreenshot(RunDisplay& display, const std::string& path) {
    std::string error;
    if (!display.Screenshot(path, error)) throw GameCommandError(error);
    Print("Screenshot: " + path);
}

int RunCommands(HeadlessGame& game, RunDisplay& display, const std::vector<ScriptCommand>& commands,
                const std::string& fileName) {
    for (const ScriptCommand& command : commands) {
        try {
            switch (command.kind) {
                case CommandKind::Frames:
                    game.Frames(command.count);
                    break;
                case CommandKind::Tap:
                    game.TapSlot(command.x, command.y);
                    break;
                case CommandKind::TapPreview:
                    game.TapPreview();
                    break;
                case CommandKind::Hold:
                    // The seconds stay optional here: without them the press lasts until the tile
                    // is placed.
                    game.Hold(command.seconds);
                    break;
                case CommandKind::Pause:
                    game.Pause();
                    break;
                case CommandKind::Resume:
                    game.Resume();
                    break;
                case CommandKind::Continue:
                    game.Continue(command.seconds);
                    break;
                case CommandKind::Decline:
                    game.Decline();
                    break;
                case CommandKind::Skip:
                    game.Skip();
                    break;
                case CommandKind::Autoplay:
                    game.Autoplay(command.count);
                    break;
                case CommandKind::WaitOver:
                    // WaitOver reports a timeout by returning false, so it is turned into an error
                    // here; without a given time the limit is 600 seconds.
                    if (!game.WaitOver(command.seconds.value_or(600)))
                        throw GameCommandError("The game did not end in time");
                    break;
                case CommandKind::Screenshot:
                    TakeScreenshot(display, command.path);
                    break;
                case CommandKind::Click:
                    game.Click(command.name);
                    break;
                case CommandKind::WaitScene:
                    game.WaitScene(command.name, command.seconds.value_or(SceneWait));
                    break;
            }
        } catch (const GameCommandError& error) {
            return Fail(fileName + ":" + std::to_string(command.line) + ": " + command.text + ": " +
                            error.what(),
                        1);
        }
        // The menu's quit button ends the run as it ends the application.
        if (Runtime::Application::IsQuitting()) {
            Print("The application quits");
            break;
        }
    }
    return 0;
}

}  // namespace

int RunHeadless(const Options& options) {
    HeadlessDisplay display;
    return RunGame(options, display);
}

int RunGame(const Options& options, RunDisplay& display) {
    // A script is read and checked in full before anything starts.
    std::vector<ScriptCommand> commands;
    if (options.script) {
        // Opening a folder as a file can succeed on some systems, so it is ruled out first with
        // its own message. An error in this check, such as a missing path, counts as "not a
        // folder" and is left to ReadFile.
        std::error_code ignored;
        if (std::filesystem::is_directory(*options.script, ignored))
            return Fail("Cannot read the script file '" + *options.script + "': it is a folder", 2);
        const std::optional<std::string> text = ReadFile(*options.script);
        if (!text) return Fail("Cannot read the script file '" + *options.script + "'", 2);
        ScriptParse parsed = ParseScript(*text, *options.script);
        if (!parsed.error.empty()) return Fail(parsed.error, 2);
        commands = std::move(parsed.commands);
        // Refused before the start, so a script does not play for a while only to fail at its
        // screenshot.
        for (const ScriptCommand& command : commands)
            if (command.kind == CommandKind::Screenshot && !display.CanScreenshot())
                return Fail(*options.script + ":" + std::to_string(command.line) + ": " +
                                command.text +
                                ": a screenshot needs the window (leave out"
                                " --headless)",
                            2);
    }

    if (std::string error; !display.Install(error)) return Fail(error, 1);

    // The player's files: the chosen folder, or for a played game a fresh one, so that no
    // saved game or setting of an earlier run changes it (and the run's --no-tutorial and
    // --lang stay in it).
    Services::SettingsArguments settings = options.settings;
    // Declared outside the branch so that the folder lasts until RunGame returns, by whichever
    // path; it stays empty when the player chose a folder or no game is played.
    std::optional<RunFolder> runFolder;
    if (!settings.dataDirectory && options.PlaysGame()) {
        runFolder.emplace();
        settings.dataDirectory = runFolder->Path();
    }
    try {
        settings.Apply();
    } catch (const std::invalid_argument& error) {
        return Fail(error.what(), 2);
    }
    InstallGameServices(options.leaderboardServer);
    // Needs the services installed above but no scene, so it returns before any content is
    // registered.
    if (options.leaderboardShow) return ShowLeaderboard(*options.leaderboardShow);

    std::optional<std::uint32_t> seed = options.seed;
    // A played game always gets a seed, drawn when none is given and printed below, so that the
    // run can be repeated with it. Other runs are seeded only on request.
    if (!seed && options.PlaysGame()) seed = std::random_device()();
    if (seed) {
        Runtime::Random::Seed(*seed);
        Print("Seed: " + std::to_string(*seed));
    }

    Content::RegisterScenes();
    LoadSettings();
    if (options.PlaysGame()) {
        const Services::SettingsService& settings = Services::SettingsService::Instance();
        const LanguagePtr language = settings.Language();
        Print("Language: " +
              (language ? language->Name() + " (" + language->LocaleCode() + ")"
                        : std::string("none")) +
              ", tutorial " + (settings.TutorialEnabled() ? "on" : "off"));
    }

    const std::string scene = options.StartScene();
    if (scene == Content::GameSceneName) {
        const std::string path = std::string(GameMode::Folder) + ModeAssetName(options.mode);
        GameModePtr mode = Runtime::Resources::Load<GameMode>(path);
        if (!mode) return Fail("The game mode asset " + path + " is missing", 1);
        // Set before LoadScene below, so the mode is already current when the game scene loads.
        Services::GameModeService::Instance().SetCurrentGameMode(mode);
        Print("Mode: " + mode->Name());
    }

    Runtime::World::Current().LoadScene(scene);
    // Runs that play no game end in this branch; past it PlaysGame() holds, which is why `seed`
    // can be dereferenced below.
    if (!options.PlaysGame()) {
        display.RunFrames(options);
        int result = 0;
        if (options.screenshot) {
            try {
                TakeScreenshot(display, *options.screenshot);
            } catch (const GameCommandError& error) {
                result = Fail(error.what(), 1);
            }
        }
        Runtime::Application::Quit();
        return result;
    }

    // Taken before the game starts, so the comparison at the end lists only what this run changed.
    const ProgressReport before = ProgressReport::Take();
    HeadlessGame game(Print, *seed);
    // A scripted game is a test of the turn loop: every placement's free slots are checked.
    game.CheckSlots(options.script.has_value());
    game.ThinkTime(options.thinkTime.value_or(0));
    int result = 0;
    try {
        game.Start();
        // With both an automatic player and a script in the options, the automatic player wins and
        // the commands are not run.
        if (options.autoplay) {
            game.Autoplay(*options.autoplay);
            // The automatic player declines an offer to continue.
            if (game.ContinueOffered()) game.Decline();
        } else
            result = RunCommands(game, display, commands, *options.script);
        // These closing steps run in this order and only after success; a failed command leaves
        // the game as it stood for the summary below.
        if (result == 0 && options.leave) game.Leave();
        if (result == 0 && options.background) game.Background();
        if (result == 0 && options.screenshot) TakeScreenshot(display, *options.screenshot);
    } catch (const GameCommandError& error) {
        result = Fail(error.what(), 1);
    }
    // Leaving the game or moving to another scene means there is no score to sum up, so the active
    // scene is named instead.
    if (game.InGame())
        Print(std::string(game.IsOver() ? "Game over" : "Game stopped") + ": " + game.Summary());
    else
        Print("Stopped in " + Runtime::World::Current().ActiveScene().Name());
    Runtime::Application::Quit();
    // Printed after Quit and also after a failure, so the report covers the whole run whatever its
    // result.
    for (const std::string& line : ProgressReport::Take().ChangesSince(before)) Print(line);
    return result;
}

}  // namespace App
