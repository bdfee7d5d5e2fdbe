// The platform of tests and the headless runner: no window, no sound, no drawing.
// Opened addresses are logged and remembered, so that tests can check them.
#pragma once

#include <string>
#include <vector>

#include "Runtime/Platform/Platform.h"

namespace Backends {

class HeadlessPlatform : public Runtime::Platform {
public:
    Runtime::PlatformKind Kind() const override { return kind; }
    bool OpenUrl(const std::string& url) override;

    // Lets a test pretend to run on another platform.
    void SetKind(Runtime::PlatformKind value) { kind = value; }
    const std::vector<std::string>& OpenedUrls() const { return openedUrls; }

    // Installs a fresh headless platform and returns it.
    static HeadlessPlatform& Install();

private:
    Runtime::PlatformKind kind = Runtime::PlatformKind::Headless;
    std::vector<std::string> openedUrls;
};

}  // namespace Backends
