// The browser's address handler: opens a web address in a new tab, cut off from the game's
// page (noopener). Only http and https addresses are opened.
//   Runtime::Application::SetAddressHandler(std::make_unique<WebAddressHandler>());
#pragma once

#include <string>

#include "Runtime/Platform/AddressHandler.h"

namespace Backends {

class WebAddressHandler : public Runtime::AddressHandler {
public:
    bool Open(const std::string& url) override;
};

}  // namespace Backends
