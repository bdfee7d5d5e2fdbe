/*
 * Hands an address to the page only if IsWebAddress accepts it, otherwise returns false.
 */
#include "web/WebAddressHandler.h"

extern "C" void HexscapePageOpen(const char* url);

namespace Backends {

bool WebAddressHandler::Open(const std::string& url) {
    if (!IsWebAddress(url)) return false;
    HexscapePageOpen(url.c_str());
    return true;
}

}  // namespace Backends
