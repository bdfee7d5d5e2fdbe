/*
 * Installs the GLFW platform first and attaches the page, touch and audio pieces only if that
 * succeeded, since the touch-screen flag needs its window; BeforeFrame then publishes the touches
 * gathered since the last frame.
 */
#include "web/WebPlatform.h"

#include <memory>

#include "Runtime/Platform/Application.h"
#include "web/WebAddressHandler.h"
#include "web/WebAudio.h"
#include "web/WebPage.h"
#include "web/WebTouchInput.h"

namespace Backends {

GlfwPlatform* WebPlatform::Install(std::string& error) {
    GlfwPlatform* platform = GlfwPlatform::Install(error);
    if (!platform) return nullptr;
    Runtime::Application::SetAddressHandler(std::make_unique<WebAddressHandler>());
    platform->Window().SetTouchScreen(WebPage::HasTouchScreen());
    WebPage::Attach();
    WebTouchInput::Attach();
    WebAudio::Attach();
    return platform;
}

void WebPlatform::BeforeFrame() { WebTouchInput::Publish(); }

}  // namespace Backends
