/*
 * Gives the application a new headless window and address handler, and clears its renderer and
 * audio device.
 */
#include "headless/HeadlessPlatform.h"

#include <memory>

#include "Runtime/Platform/Application.h"

namespace Backends {

HeadlessPlatform& HeadlessPlatform::Install() {
    static HeadlessPlatform installed;
    auto window = std::make_unique<HeadlessWindow>();
    auto addresses = std::make_unique<HeadlessAddressHandler>();
    // Plain pointers are taken before the moves below empty the owners; each Install overwrites
    // them in the one shared object.
    installed.window = window.get();
    installed.addresses = addresses.get();
    Runtime::Application::SetWindow(std::move(window));
    Runtime::Application::SetRenderer(nullptr);
    Runtime::Application::SetAudioDevice(nullptr);
    Runtime::Application::SetAddressHandler(std::move(addresses));
    return installed;
}

}  // namespace Backends
