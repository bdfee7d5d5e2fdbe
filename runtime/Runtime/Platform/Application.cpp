#include "Runtime/Platform/Application.h"

#include "Runtime/Scene/World.h"

namespace Runtime {
namespace {

std::unique_ptr<Platform>& Installed() {
    static std::unique_ptr<Platform> platform = std::make_unique<Platform>();
    return platform;
}

}  // namespace

std::string PlatformKindName(PlatformKind kind) {
    switch (kind) {
        case PlatformKind::Headless:
            return "Headless";
        case PlatformKind::LinuxDesktop:
            return "LinuxDesktop";
        case PlatformKind::Web:
            return "Web";
        case PlatformKind::Android:
            return "Android";
        case PlatformKind::IPhone:
            return "IPhone";
    }
    return "Unknown";
}

Platform& Application::CurrentPlatform() { return *Installed(); }

void Application::SetPlatform(std::unique_ptr<Platform> platform) {
    Installed() = platform ? std::move(platform) : std::make_unique<Platform>();
}

void Application::Pause(bool paused) { World::Current().NotifyApplicationPause(paused); }
void Application::Focus(bool focused) { World::Current().NotifyApplicationFocus(focused); }

void Application::Quit() {
    if (quitting) return;
    quitting = true;
    World::Current().NotifyApplicationQuit();
}

}  // namespace Runtime
