// The desktop's address handler seam: opens an address (a web page, a store page) with the
// system's handler. A backend installs its own with Application::SetAddressHandler; the
// default opens nothing.
#pragma once

#include <string>

namespace Runtime {

class AddressHandler {
public:
    virtual ~AddressHandler() = default;
    // False if nothing could open the address.
    virtual bool Open(const std::string& /*url*/) { return false; }
};

}  // namespace Runtime
