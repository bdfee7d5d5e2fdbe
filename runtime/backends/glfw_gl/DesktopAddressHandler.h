// The desktop's address handler: opens a web address with the desktop's own opener
// (xdg-open), started directly with the address as its one argument, never through a shell,
// so nothing in the address can run as a command. Only http and https addresses are opened.
//   Runtime::Application::SetAddressHandler(std::make_unique<DesktopAddressHandler>());
#pragma once

#include <string>

#include "Runtime/Platform/AddressHandler.h"

namespace Backends {

class DesktopAddressHandler : public Runtime::AddressHandler {
public:
    bool Open(const std::string& url) override;
};

}  // namespace Backends
