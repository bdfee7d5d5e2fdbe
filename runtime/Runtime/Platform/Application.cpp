/*
 * Keeps one owned object per seam type, which the Current getters dereference and the Set
 * functions replace. Pause, focus and quit notices go straight to the current World. Installing a
 * seam destroys the one before it, so a reference from a getter must not be kept across a Set
 * call.
 */
#include "Runtime/Platform/Application.h"

#include "Runtime/Scene/World.h"

namespace Runtime {
namespace {

// One installed seam of kind T, the quiet base class until a backend installs its own.
template <typename T>
std::unique_ptr<T>& Installed() {
    // Built on first use, so a getter called before a backend installs anything still finds an
    // object.
    static std::unique_ptr<T> seam = std::make_unique<T>();
    return seam;
}

template <typename T>
void Install(std::unique_ptr<T> seam) {
    // Null becomes a plain T, so the getters can dereference without a check.
    Installed<T>() = seam ? std::move(seam) : std::make_unique<T>();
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

Window& Application::CurrentWindow() { return *Installed<Window>(); }
Renderer& Application::CurrentRenderer() { return *Installed<Renderer>(); }
AudioDevice& Application::CurrentAudioDevice() { return *Installed<AudioDevice>(); }
AddressHandler& Application::CurrentAddressHandler() { return *Installed<AddressHandler>(); }
void Application::SetWindow(std::unique_ptr<Window> window) { Install(std::move(window)); }
void Application::SetRenderer(std::unique_ptr<Renderer> renderer) { Install(std::move(renderer)); }
void Application::SetAudioDevice(std::unique_ptr<AudioDevice> device) {
    Install(std::move(device));
}
void Application::SetAddressHandler(std::unique_ptr<AddressHandler> handler) {
    Install(std::move(handler));
}

void Application::Pause(bool paused) { World::Current().NotifyApplicationPause(paused); }
void Application::Focus(bool focused) { World::Current().NotifyApplicationFocus(focused); }

void Application::Quit() {
    if (quitting) return;
    // Set before the notice, so a component that calls Quit while being told returns at once
    // instead of starting a second round.
    quitting = true;
    World::Current().NotifyApplicationQuit();
}

}  // namespace Runtime
