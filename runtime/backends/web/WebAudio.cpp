/*
 * Thin wrappers over C functions supplied by the page's side, converting flags and state numbers
 * to C++ types.
 */
#include "web/WebAudio.h"

extern "C" {
void HexscapeAudioAttach();
void HexscapeAudioShown(int shown);
int HexscapeAudioState();
double HexscapeAudioSeconds();
int HexscapeAudioPlaying();
}

namespace Backends {

void WebAudio::Attach() { HexscapeAudioAttach(); }

void WebAudio::PageShown(bool shown) { HexscapeAudioShown(shown ? 1 : 0); }

// Any number outside 0 to 3 reads as "interrupted", so a further state needs its own case here.
std::string WebAudio::ContextState() {
    switch (HexscapeAudioState()) {
        case 0:
            return "none";
        case 1:
            return "suspended";
        case 2:
            return "running";
        case 3:
            return "closed";
        default:
            return "interrupted";
    }
}

double WebAudio::ContextSeconds() { return HexscapeAudioSeconds(); }

int WebAudio::SourcesPlaying() { return HexscapeAudioPlaying(); }

}  // namespace Backends
