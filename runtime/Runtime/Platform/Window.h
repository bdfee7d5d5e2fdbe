// The window seam: what the machine shows the game in and reads input from. A backend
// installs its own with Application::SetWindow; the default has no window, reads no input
// and calls its platform headless.
#pragma once

#include <string>

namespace Runtime {

enum class PlatformKind { Headless, LinuxDesktop, Web, Android, IPhone };

std::string PlatformKindName(PlatformKind kind);

class Window {
public:
    virtual ~Window() = default;
    virtual PlatformKind Kind() const { return PlatformKind::Headless; }
    // Whether the player touches the screen (phones always; a browser when it reports one).
    virtual bool HasTouchScreen() const {
        return Kind() == PlatformKind::Android || Kind() == PlatformKind::IPhone;
    }
    // Reads the pending window and device events into Input.
    virtual void PollInput() {}
};

}  // namespace Runtime
