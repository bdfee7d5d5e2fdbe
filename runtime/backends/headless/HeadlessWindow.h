// The headless window: no display and no input of its own; tests may make it report
// another platform kind.
#pragma once

#include "Runtime/Platform/Window.h"

namespace Backends {

class HeadlessWindow : public Runtime::Window {
public:
    Runtime::PlatformKind Kind() const override { return kind; }
    void SetKind(Runtime::PlatformKind value) { kind = value; }

private:
    Runtime::PlatformKind kind = Runtime::PlatformKind::Headless;
};

}  // namespace Backends
