// What the machine under the game provides: the platform's kind, input polling,
// drawing a frame, sound output and opening addresses. A backend (headless, window)
// installs its own with Application::SetPlatform; the default does nothing and calls
// itself headless.
#pragma once

#include <string>

namespace Runtime {

class AudioSource;

enum class PlatformKind { Headless, LinuxDesktop, Web, Android, IPhone };

std::string PlatformKindName(PlatformKind kind);

class Platform {
public:
    virtual ~Platform() = default;
    virtual PlatformKind Kind() const { return PlatformKind::Headless; }
    // Reads the pending window and device events into Input.
    virtual void PollInput() {}
    // Draws the active cameras' view of the loaded scenes.
    virtual void Render() {}
    // Starts (or restarts) the sound of a source from its clip's beginning, and stops it.
    virtual void PlayAudio(AudioSource& /*source*/) {}
    virtual void StopAudio(AudioSource& /*source*/) {}
    // Opens an address with the system's handler; false if nothing could open it.
    virtual bool OpenUrl(const std::string& /*url*/) { return false; }
};

}  // namespace Runtime
