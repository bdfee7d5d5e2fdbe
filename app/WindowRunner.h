// Runs the game in its window (the desktop platform of runtime/backends/glfw_gl): the same
// run as the headless one (HeadlessRunner.h), shown as it plays. Without a player and
// without --frames the player plays until the window is closed, at the application's target
// frame rate; a scripted or automatic game and --frames N run at full speed with a fixed
// step, so they play exactly as they do headless. Without a display it says so in one line.
#pragma once

#include "CommandLine.h"

namespace App {

int RunWindow(const Options& options);

}  // namespace App
