// Runs the game without a window. Without a player it loads the chosen scene and steps
// the frame loop (1/60 s a frame) for the asked number of frames, letting the log tell
// the story. With --autoplay or --script it plays one game of the chosen mode from the
// given seed and prints every placement and the final score; a script is checked in full
// before the game starts.
#pragma once

#include "CommandLine.h"

namespace App {

// The process exit code: 0 done, 1 the game could not be played as asked (a script
// command that does not apply, a scene that does not start), 2 bad input (flags, script).
int RunHeadless(const Options& options);

}  // namespace App
