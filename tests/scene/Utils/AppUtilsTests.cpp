/*
 * Checks that the store address is the prefix joined to the package id, and that this address is
 * opened on the platform.
 */
#include "Utils/AppUtils.h"
#include "support/SceneTest.h"

using namespace Runtime;
using Utils::AppUtils;

class AppUtilsTest : public SceneTest {
protected:
    // The configuration is static, so the defaults are put back for the tests that follow.
    ~AppUtilsTest() override { AppUtils::Configure({}); }
};

TEST_F(AppUtilsTest, StorePageIsThePrefixFollowedByThePackageIdAndOpensOnThePlatform) {
    const AppUtils::StorePage defaults;
    EXPECT_EQ(AppUtils::AppUrl(), defaults.prefix + defaults.packageId);

    AppUtils::Configure({"https://store.test/app/", "org.test.hexes"});
    EXPECT_EQ(AppUtils::AppUrl(), "https://store.test/app/org.test.hexes");
    EXPECT_TRUE(AppUtils::OpenStorePage());
    EXPECT_EQ(platform.OpenedUrls(),
              std::vector<std::string>{"https://store.test/app/org.test.hexes"});
}
