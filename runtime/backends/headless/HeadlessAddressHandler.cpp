/*
 * Records each address in call order, repeats included, and always reports success.
 */
#include "headless/HeadlessAddressHandler.h"

#include "Runtime/Core/Log.h"

namespace Backends {

bool HeadlessAddressHandler::Open(const std::string& url) {
    openedUrls.push_back(url);
    Runtime::Log::Info("Opening {0}", url);
    return true;
}

}  // namespace Backends
