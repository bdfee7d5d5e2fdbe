// The application's page in the platform's app store: AppUrl is the configured store-page
// prefix followed by the package identifier, and OpenStorePage opens it with the
// platform's handler for addresses (the store application or the browser).
//
//   Utils::AppUtils::Configure({"https://store.example/app/", "org.example.game"});
//   Utils::AppUtils::OpenStorePage();
#pragma once

#include <string>

namespace Utils {

class AppUtils {
public:
    struct StorePage {
        std::string prefix = "https://play.google.com/store/apps/details?id=";
        std::string packageId = "com.hexscape.game";
    };

    // Replaces the store-page settings; AppUrl is built anew from them.
    static void Configure(StorePage settings);
    static const StorePage& Settings() { return Store().settings; }

    static const std::string& AppUrl();
    // False when the platform could not open it.
    static bool OpenStorePage();

private:
    struct State {
        StorePage settings;
        std::string url;  // empty until first built
    };
    static State& Store();
};

}  // namespace Utils
