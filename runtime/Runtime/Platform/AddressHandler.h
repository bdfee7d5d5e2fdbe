// The desktop's address handler seam: opens an address (a web page, a store page) with the
// system's handler. A backend installs its own with Application::SetAddressHandler; the
// default opens nothing.
#pragma once

#include <algorithm>
#include <string>

namespace Runtime {

class AddressHandler {
public:
    virtual ~AddressHandler() = default;
    // False if nothing could open the address.
    virtual bool Open(const std::string& /*url*/) { return false; }

    // Whether `url` is an address a handler hands on: http or https with a host, no control
    // characters.
    static bool IsWebAddress(const std::string& url) {
        const bool web = url.starts_with("https://") || url.starts_with("http://");
        const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
        });
        return web && clean && url.find("://") + 3 < url.size();
    }
};

}  // namespace Runtime
