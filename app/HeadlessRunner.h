// Runs the game without a window: loads the chosen scene, steps the frame loop with a
// fixed step of 1/60 s for the asked number of frames, and lets the log tell the story.
#pragma once

#include "CommandLine.h"

namespace App {

int RunHeadless(const Options& options);

}  // namespace App
