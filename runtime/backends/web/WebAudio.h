// The page's sound: Emscripten's OpenAL plays the game's sources through the browser's audio
// context, which a browser keeps suspended until the player's first gesture. Attach() makes
// every tap, click or key on the page resume it; a hidden page suspends it and the shown page
// resumes it, so nothing sounds from a tab in the background.
//   WebAudio::Attach();   // once the audio device is installed
//   WebAudio::PageShown(false);   WebAudio::ContextState();   // "suspended"
#pragma once

#include <string>

namespace Backends {

class WebAudio {
public:
    static void Attach();
    static void PageShown(bool shown);
    // The audio context's state ("running", "suspended", "closed", "interrupted" by the
    // browser), or "none" when the game has no sound output.
    static std::string ContextState();
    // Seconds the audio context has played: they advance only while sound is heard.
    static double ContextSeconds();
    // OpenAL sources that are playing now.
    static int SourcesPlaying();
};

}  // namespace Backends
