/*
 * Checks conversions between world, screen and canvas positions. The fixture sets a 1280 x 720
 * screen, a camera with simple proportions and a canvas that fills the screen, so the expected
 * values can be worked out by hand.
 */
#include <cmath>

#include "Runtime/Platform/Screen.h"
#include "Utils/CanvasUtils.h"
#include "support/SceneTest.h"

using namespace Runtime;
using Utils::CanvasUtils;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

}  // namespace

class CanvasUtilsTest : public SceneTest {
protected:
    CanvasUtilsTest() {
        Screen::SetSize(1280, 720);
        // Looks along +Z from z = -10 with a 90 degree view: at depth d the view spans
        // d up and down and d * 16 / 9 to each side.
        SceneObject& eye = Create("Camera");
        eye.SetPosition({0, 0, -10});
        camera = &eye.AddComponent<Camera>();
        camera->fieldOfView = 90;

        SceneObject& root = Create("Canvas");
        canvas = &root.AddComponent<InterfaceRect>();
        canvas->anchorMin = {0, 0};
        canvas->anchorMax = {1, 1};
        // With the anchors at opposite corners, a size of zero means no difference from the parent
        // area: the canvas is 1280 x 720.
        canvas->size = {0, 0};
    }

    Camera* camera = nullptr;
    InterfaceRect* canvas = nullptr;
};

TEST_F(CanvasUtilsTest, WorldToCanvasPositionIsTheViewportPointScaledAroundThePivot) {
    const float halfWidth = 20 * 16.0f / 9;  // at depth 20
    struct Case {
        Vector3 world;
        Vector2 pivot;
        Vector2 expected;
    };
    // The result is (viewport point - pivot) * canvas size. In the last case the centre (0.5, 0.5)
    // minus the pivot (1, 0) is (-0.5, 0.5), giving (-640, 360).
    const Case cases[] = {
        {{0, 0, 10}, {0.5f, 0.5f}, {0, 0}},
        {{halfWidth, 20, 10}, {0.5f, 0.5f}, {640, 360}},
        {{-halfWidth, -10, 10}, {0.5f, 0.5f}, {-640, -180}},
        {{halfWidth, 20, 10}, {0, 0}, {1280, 720}},
        {{0, 0, 10}, {1, 0}, {-640, 360}},
    };
    for (const Case& c : cases) {
        canvas->pivot = c.pivot;
        const Vector2 onCanvas = CanvasUtils::WorldToCanvasPosition(*canvas, *camera, c.world);
        EXPECT_NEAR(onCanvas.x, c.expected.x, 1e-2f);
        EXPECT_NEAR(onCanvas.y, c.expected.y, 1e-2f);
    }
}

TEST_F(CanvasUtilsTest, ScreenCoordinatesSpanTheElementsCorners) {
    SceneObject& badge = Create("Badge", &canvas->Owner());
    auto& element = badge.AddComponent<InterfaceRect>();
    element.size = {100, 50};
    element.anchoredPosition = {10, 20};
    const ScreenRect rect = CanvasUtils::GetScreenCoordinates(element);
    // The centre is (640 + 10, 360 + 20) = (650, 380); taking off half the size, (50, 25), gives
    // the corner (600, 355).
    EXPECT_FLOAT_EQ(rect.x, 600);
    EXPECT_FLOAT_EQ(rect.y, 355);
    EXPECT_FLOAT_EQ(rect.width, 100);
    EXPECT_FLOAT_EQ(rect.height, 50);
}

TEST_F(CanvasUtilsTest, WorldToUIPositionMovesThePointAlongItsRayToTheInterfaceDepth) {
    // Depth 10 (minus the camera's z) from z = -10 is the plane z = 0.
    ExpectNear(CanvasUtils::WorldToUIPosition(*camera, {2, 1, 10}), {1, 0.5f, 0});
    // The point above is at depth 20, so moving it to depth 10 halves x and y. This one already
    // lies on the plane z = 0 and stays put.
    ExpectNear(CanvasUtils::WorldToUIPosition(*camera, {-3, 4, 0}), {-3, 4, 0});
}
