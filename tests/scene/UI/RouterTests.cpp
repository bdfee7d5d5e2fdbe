/*
 * Checks which routes are mounted for an address, how Push() and Back() move through the history,
 * and which router answers the static calls. Probe routes under the shared `screens` node note
 * their state and how often they were called. Routes are added before the router, which has
 * gathered them from its root by the time MakeRouter() returns. The following Step() applies the
 * first address, and later calls update the routes at once.
 */
#include <string>
#include <vector>

#include "Runtime/Core/Errors.h"
#include "UI/Router/Route.h"
#include "UI/Router/Router.h"
#include "support/SceneTest.h"

using namespace Runtime;
using UI::Router;

namespace {

// A route that remembers whether it is mounted and how often it was told.
class PanelRoute : public UI::Route {
public:
    bool mounted = false;
    // Counts mounts and unmounts together, so it shows how many updates reached the route.
    int calls = 0;
    void OnMount() override {
        mounted = true;
        ++calls;
    }
    void OnUnmount() override {
        mounted = false;
        ++calls;
    }
};

}  // namespace

class RouterTest : public SceneTest {
protected:
    // Without a parent the route goes under `screens`, where the router looks for it.
    PanelRoute& AddRoute(const std::string& name, const std::string& path, bool exact,
                         SceneObject* parent = nullptr) {
        auto& route = Create(name, parent ? parent : &screens).AddComponent<PanelRoute>();
        route.path = path;
        route.exact = exact;
        return route;
    }
    // Builds the router over `screens` the way a scene builder does: fields first.
    Router& MakeRouter(const std::string& first = "/") {
        // Held until the function returns, so the router does not come to life before its address
        // and root are set.
        auto hold = World::Current().HoldLifeCalls();
        auto& router = Create("Router").AddComponent<Router>();
        router.url = first;
        router.root = &screens;
        return router;
    }
    std::vector<bool> Mounted(const std::vector<PanelRoute*>& routes) const {
        std::vector<bool> out;
        for (const PanelRoute* route : routes) out.push_back(route->mounted);
        return out;
    }

    SceneObject& screens = Create("Screens");
};

TEST_F(RouterTest, RoutesMountAndUnmountAsTheAddressChangesAndBackRestoresTheStart) {
    auto& loose = AddRoute("Everything", "/", false);
    auto& home = AddRoute("Home", "/", true);
    auto& settings = AddRoute("Settings", "/settings", true);
    const std::vector<PanelRoute*> routes{&loose, &home, &settings};
    Router& router = MakeRouter();
    Step();
    EXPECT_EQ(Mounted(routes), (std::vector<bool>{true, true, false}));

    // "/" is a prefix of "/settings", so the inexact route stays mounted while the exact Home
    // route is unmounted.
    Router::Push("/settings");
    EXPECT_EQ(router.Url(), "/settings");
    EXPECT_EQ(Mounted(routes), (std::vector<bool>{true, false, true}));
    // Every route is told on every update, whether or not its state changes.
    EXPECT_EQ(loose.calls, 2);

    Router::Back();
    EXPECT_EQ(router.Url(), "/");
    EXPECT_EQ(Mounted(routes), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(router.History(), std::vector<std::string>{"/"});
}

TEST_F(RouterTest, BackRightAfterStartUpChangesNothingAndTellsNoRoute) {
    auto& home = AddRoute("Home", "/", true);
    Router& router = MakeRouter();
    Step();
    ASSERT_EQ(home.calls, 1);
    // The history holds only the starting address, so there is nothing to go back to. That entry
    // must stay, and no route is told again.
    Router::Back();
    Router::Back();
    EXPECT_EQ(home.calls, 1);
    EXPECT_EQ(router.History(), std::vector<std::string>{"/"});
}

TEST_F(RouterTest, APrefixRouteMatchesLongerAddressesCharacterByCharacter) {
    auto& game = AddRoute("Game", "/game", false);
    MakeRouter("/menu");
    Step();
    EXPECT_FALSE(game.mounted);
    // "/gameover" matches too: the comparison is by characters and does not ask for a "/" after
    // the prefix.
    for (const char* address : {"/gameover", "/game/x", "/game"}) {
        Router::Push(address);
        EXPECT_TRUE(game.mounted) << address;
    }
}

TEST_F(RouterTest, RoutesAreFoundUnderTheRootOnSwitchedOnNodesOnly) {
    AddRoute("A", "/", false);
    SceneObject& hidden = Create("Hidden", &screens);
    hidden.SetActive(false);
    AddRoute("Inside hidden", "/", false, &hidden);
    auto& nested = AddRoute("Nested", "/", false, &Create("Group", &screens));
    Create("Elsewhere").AddComponent<PanelRoute>();
    Router& router = MakeRouter();
    // Only A and Nested count. One of the others sits under an inactive node, and Elsewhere is
    // outside the root.
    EXPECT_EQ(router.RouteCount(), 2u);

    // A destroyed route is skipped rather than called.
    SceneObject::DestroyImmediate(&nested.Owner());
    // Both the first address and the push below walk over the destroyed route; the test passes if
    // neither fails.
    Step();
    Router::Push("/x");
}

TEST_F(RouterTest, OnlyOneRouterIsInChargeAndTheNextSceneTakesOver) {
    auto& home = AddRoute("Home", "/", true);
    Router& first = MakeRouter();
    Router& second = MakeRouter("/settings");
    EXPECT_EQ(Router::Instance(), &first);
    Step();
    EXPECT_EQ(Router::Instance(), &first);
    EXPECT_TRUE(home.mounted);  // the second one never pushed its address
    EXPECT_EQ(home.calls, 1);
    (void)second;

    SceneObject::DestroyImmediate(&first.Owner());
    // The second router still exists but does not move up when the first one goes. Static calls
    // throw until a new router is created.
    EXPECT_EQ(Router::Instance(), nullptr);
    EXPECT_THROW(Router::Push("/"), InvalidOperationError);
    EXPECT_THROW(Router::Back(), InvalidOperationError);
    Router& next = MakeRouter();
    EXPECT_EQ(Router::Instance(), &next);
}
