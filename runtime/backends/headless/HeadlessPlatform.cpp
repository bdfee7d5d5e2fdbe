#include "headless/HeadlessPlatform.h"

#include <memory>

#include "Runtime/Core/Log.h"
#include "Runtime/Platform/Application.h"

namespace Backends {

bool HeadlessPlatform::OpenUrl(const std::string& url) {
    openedUrls.push_back(url);
    Runtime::Log::Info("Opening {0}", url);
    return true;
}

HeadlessPlatform& HeadlessPlatform::Install() {
    auto platform = std::make_unique<HeadlessPlatform>();
    HeadlessPlatform& installed = *platform;
    Runtime::Application::SetPlatform(std::move(platform));
    return installed;
}

}  // namespace Backends
