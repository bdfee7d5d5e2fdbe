// The platform of tests and the headless runner: fills every seam with its quiet version
// (no window, no drawing, no sound) and keeps the headless window and address handler at
// hand for tests.
//   auto& platform = Backends::HeadlessPlatform::Install();
//   platform.SetKind(Runtime::PlatformKind::Android);
#pragma once

#include <string>
#include <vector>

#include "headless/HeadlessAddressHandler.h"
#include "headless/HeadlessWindow.h"

namespace Backends {

class HeadlessPlatform {
public:
    // Installs fresh headless seams and returns them.
    static HeadlessPlatform& Install();

    void SetKind(Runtime::PlatformKind value) { window->SetKind(value); }
    const std::vector<std::string>& OpenedUrls() const { return addresses->OpenedUrls(); }

private:
    HeadlessWindow* window = nullptr;
    HeadlessAddressHandler* addresses = nullptr;
};

}  // namespace Backends
