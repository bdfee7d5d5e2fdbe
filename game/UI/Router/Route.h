// Base of the route components: the authored address (`path`) and whether only that
// very address matches (`exact`). Derived routes decide what mounting means.
//
//   class SettingsPanel : public UI::Route { void OnMount() override; void OnUnmount() override; };
#pragma once

#include <string>

#include "Runtime/Scene/Component.h"
#include "UI/Router/IRoute.h"

namespace UI {

class Route : public Runtime::Component, public IRoute {
public:
    std::string path;
    bool exact = false;

    std::string Path() const override { return path; }
    bool Exact() const override { return exact; }
};

}  // namespace UI
