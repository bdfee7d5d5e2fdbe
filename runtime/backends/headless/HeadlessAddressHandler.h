// The headless address handler: logs and remembers each opened address instead of opening
// it, so that tests can check what the game asked for.
#pragma once

#include <string>
#include <vector>

#include "Runtime/Platform/AddressHandler.h"

namespace Backends {

class HeadlessAddressHandler : public Runtime::AddressHandler {
public:
    bool Open(const std::string& url) override;
    const std::vector<std::string>& OpenedUrls() const { return openedUrls; }

private:
    std::vector<std::string> openedUrls;
};

}  // namespace Backends
