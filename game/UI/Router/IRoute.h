// A screen that answers to addresses: the router tells it on every change of address
// whether it now matches (OnMount) or not (OnUnmount). Both may come again in the same
// state, so they must be harmless when repeated.
#pragma once

#include <string>

namespace UI {

class IRoute {
public:
    virtual ~IRoute() = default;
    virtual std::string Path() const = 0;
    // True: only the very address matches; false: every address that begins with Path.
    virtual bool Exact() const = 0;
    virtual void OnMount() = 0;
    virtual void OnUnmount() = 0;
};

}  // namespace UI
