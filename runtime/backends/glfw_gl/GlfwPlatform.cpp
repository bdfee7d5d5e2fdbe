#include "glfw_gl/GlfwPlatform.h"

#include <memory>

#include "Runtime/Platform/Application.h"
#ifndef __EMSCRIPTEN__
#include "glfw_gl/DesktopAddressHandler.h"
#endif
#include "glfw_gl/GlInterfacePass.h"
#include "glfw_gl/OpenAlAudioDevice.h"

namespace Backends {
namespace {

GlfwPlatform installed;
bool isInstalled = false;

}  // namespace

GlfwPlatform* GlfwPlatform::Install(std::string& error, bool visible) {
    Uninstall();
    std::unique_ptr<GlfwWindow> window = GlfwWindow::Open(error, visible);
    if (!window) return nullptr;
    auto renderer = std::make_unique<GlRenderer>(*window);
    renderer->AddPass(std::make_unique<GlInterfacePass>());
    installed.window = window.get();
    installed.renderer = renderer.get();
    Runtime::Application::SetWindow(std::move(window));
    Runtime::Application::SetRenderer(std::move(renderer));
#ifndef __EMSCRIPTEN__  // the browser's platform sets its own
    Runtime::Application::SetAddressHandler(std::make_unique<DesktopAddressHandler>());
#endif
    // Without a sound output the game stays silent (the device says so in the log).
    OpenAlAudioDevice::Install();
    isInstalled = true;
    return &installed;
}

void GlfwPlatform::Uninstall() {
    if (!isInstalled) return;
    // The renderer goes first: it needs the window's context to free what it made.
    Runtime::Application::SetRenderer(nullptr);
    Runtime::Application::SetWindow(nullptr);
    Runtime::Application::SetAddressHandler(nullptr);
    Runtime::Application::SetAudioDevice(nullptr);
    installed = GlfwPlatform();
    isInstalled = false;
}

}  // namespace Backends
