/*
 * Checks panels that slide between the middle, at (0, 0), and a position out of view as they are
 * mounted and unmounted. The first unmount places a panel at once, while later changes move it
 * over time, so the tests advance frames with Step(n) before they compare positions. One test
 * drives the panels through a router; the other calls the mount methods directly.
 */
#include <string>

#include "UI/Router/Router.h"
#include "UI/Router/SlideOutRoute.h"
#include "Utils/Tween/TweenManager.h"
#include "support/SceneTest.h"

using namespace Runtime;
using UI::Router;
using UI::SlideOutRoute;

class SlideOutRouteTest : public SceneTest {
protected:
    SlideOutRoute& AddPanel(const std::string& name, const std::string& path) {
        auto& panel = Create(name, &screens).AddComponent<SlideOutRoute>();
        panel.path = path;
        panel.exact = true;
        return panel;
    }
    void StartRouter() {
        {
            // The inner block ends the hold before Step(), so the router comes to life with its
            // root already set.
            auto hold = World::Current().HoldLifeCalls();
            auto& router = Create("Router").AddComponent<Router>();
            router.root = &screens;
        }
        Step();
    }
    static void ExpectAt(const SceneObject& node, float x, float y) {
        EXPECT_NEAR(node.LocalPosition().x, x, 1e-3f) << node.Name();
        EXPECT_NEAR(node.LocalPosition().y, y, 1e-3f) << node.Name();
        EXPECT_FLOAT_EQ(node.LocalPosition().z, 0) << node.Name();
    }

    SceneObject& screens = Create("Screens");
};

TEST_F(SlideOutRouteTest, AnUnmatchedPanelJumpsOutAtStartUpAndLaterSlidesOutOverItsDuration) {
    auto& settings = AddPanel("Settings", "/settings");
    auto& home = AddPanel("Home", "/");
    // Starts off centre, so that reaching (0, 0) proves the matched panel really moved.
    home.Owner().SetLocalPosition({40, 30, 0});
    StartRouter();
    ExpectAt(settings.Owner(), 1000, 0);  // at once, with the default fields
    EXPECT_TRUE(settings.WasMounted());

    Step(18);  // the home panel has slid into the middle
    ExpectAt(home.Owner(), 0, 0);

    Router::Push("/settings");
    Step(9);  // half way: still on its way out
    // Only bounds are checked, which leaves the easing curve open.
    EXPECT_GT(home.Owner().LocalPosition().x, 1);
    EXPECT_LT(home.Owner().LocalPosition().x, 999);
    Step(9);  // 0.3 s
    ExpectAt(home.Owner(), 1000, 0);
    ExpectAt(settings.Owner(), 0, 0);
}

TEST_F(SlideOutRouteTest, TheOutPositionFollowsTheUnitDirectionAndAZeroDirectionStaysInView) {
    struct Case {
        Vector2 direction;
        float distance;
        Vector2 out;
    };
    // The direction is brought to length 1 before scaling: {3, 4} has length 5, so a distance of
    // 10 gives {6, 8}. A direction as short as 0.000001 counts as zero instead of being stretched
    // to full length.
    const Case cases[] = {
        {{1, 0}, 1000, {1000, 0}}, {{0, -2}, 500, {0, -500}},      {{3, 4}, 10, {6, 8}},
        {{0, 0}, 1000, {0, 0}},    {{0.000001f, 0}, 1000, {0, 0}},
    };
    for (const Case& c : cases) {
        SlideOutRoute& panel = AddPanel("Panel", "/elsewhere");
        panel.direction = c.direction;
        panel.distance = c.distance;
        EXPECT_NEAR(panel.OutPosition().x, c.out.x, 1e-3f);
        EXPECT_NEAR(panel.OutPosition().y, c.out.y, 1e-3f);
    }

    // `screens` is a dangling reference from here on, so the last panel gets a parent of its own.
    SceneObject::DestroyImmediate(&screens);
    SceneObject& fresh = Create("Fresh");
    auto& still = Create("Still", &fresh).AddComponent<SlideOutRoute>();
    still.path = "/other";
    still.direction = {0, 0};
    still.Owner().SetLocalPosition({5, 5, 0});
    still.OnUnmount();  // placed at once
    ExpectAt(still.Owner(), 0, 0);
    still.OnMount();
    still.OnUnmount();  // slides, and stays at (0, 0)
    // Thirty frames are 0.5 s, longer than the 0.3 s slide.
    Step(30);
    ExpectAt(still.Owner(), 0, 0);
}
