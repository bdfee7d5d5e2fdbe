// A headless game's script: one command per line ("tap 1 0", "hold", "frames 30",
// "click Classic", "wait-scene GameScene"...), '#' starting a comment. Parsing checks every line
// before the game starts, so an unknown command or a bad argument stops the run with an error that
// names the line (bytes that are not printable text are shown escaped, as \x00).
//
//   ScriptParse parsed = ParseScript(text, "classic.script");
//   if (!parsed.error.empty()) ...;   // "classic.script:3: unknown command 'jump'"
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace App {

enum class CommandKind {
    Frames,
    Tap,
    TapPreview,
    Hold,
    Pause,
    Resume,
    Continue,
    Decline,
    Skip,
    Autoplay,
    WaitOver,
    Screenshot,
    Click,
    WaitScene
};

struct ScriptCommand {
    CommandKind kind = CommandKind::Frames;
    int line = 0;                  // 1-based line of the script
    std::int32_t x = 0, y = 0;     // Tap
    int count = 0;                 // Frames, Autoplay
    std::optional<float> seconds;  // Hold, WaitOver, WaitScene
    std::string path;              // Screenshot
    std::string name;              // Click: an object's name; WaitScene: a scene's name
    std::string text;              // the line as written (escaped), for messages
};

struct ScriptParse {
    std::vector<ScriptCommand> commands;
    std::string error;  // empty when the script is good
};

ScriptParse ParseScript(const std::string& text, const std::string& fileName);

}  // namespace App
