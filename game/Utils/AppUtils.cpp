/*
 * Builds the store address on first request and keeps it in one shared state until the settings
 * are replaced.
 */
#include "Utils/AppUtils.h"

#include "Runtime/Platform/Application.h"

namespace Utils {

AppUtils::State& AppUtils::Store() {
    static State state;
    return state;
}

void AppUtils::Configure(StorePage settings) {
    Store().settings = std::move(settings);
    // Without this, AppUrl would go on returning the address built from the previous settings.
    Store().url.clear();
}

const std::string& AppUtils::AppUrl() {
    State& state = Store();
    if (state.url.empty()) state.url = state.settings.prefix + state.settings.packageId;
    return state.url;
}

bool AppUtils::OpenStorePage() { return Runtime::Application::OpenUrl(AppUrl()); }

}  // namespace Utils
