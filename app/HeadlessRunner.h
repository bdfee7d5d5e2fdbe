// Runs the game on a display: none (headless) or the window (WindowRunner.h). Without a
// player it loads the chosen scene and steps the frame loop (1/60 s a frame) for the asked
// number of frames, letting the log tell the story. With --autoplay or --script it plays one
// game of the chosen mode from the given seed and prints every placement and the final
// score; a script is checked in full before the game starts. Both displays share all of it.
#pragma once

#include <string>

#include "CommandLine.h"

namespace App {

// What a run shows the game on.
class RunDisplay {
public:
    virtual ~RunDisplay() = default;
    // Fills the application's seams; false, with a one-line `error`, when it cannot.
    virtual bool Install(std::string& error) = 0;
    // A run without a player, on the loaded scene.
    virtual void RunFrames(const Options& options) = 0;
    virtual bool CanScreenshot() const = 0;
    // Writes what the display shows to `path` as a PNG; false, with `error`, when it cannot.
    virtual bool Screenshot(const std::string& path, std::string& error) = 0;
};

// The process exit code: 0 done, 1 the game could not be played as asked (a script
// command that does not apply, a scene that does not start, no window), 2 bad input
// (flags, script).
int RunGame(const Options& options, RunDisplay& display);
int RunHeadless(const Options& options);

}  // namespace App
