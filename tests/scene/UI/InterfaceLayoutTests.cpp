// Interface rectangles on screen: the canvas scaler, anchors, the node's own scale and
// position, the world's list of canvases, and a button's looks, which hit-test the same
// rectangles that are drawn.
#include "Runtime/Platform/Screen.h"
#include "Runtime/Rendering/Camera.h"
#include "Runtime/UI/Button.h"
#include "Runtime/UI/Canvas.h"
#include "Runtime/UI/CanvasScaler.h"
#include "Runtime/UI/InterfaceRect.h"
#include "support/SceneTest.h"

using namespace Runtime;

namespace {

class InterfaceLayoutTest : public SceneTest {
protected:
    InterfaceLayoutTest() {
        Screen::SetSize(1280, 720);
        SceneObject& root = Create("Canvas");
        canvas = &root.AddComponent<InterfaceRect>();
        canvas->anchorMin = {0, 0};
        canvas->anchorMax = {1, 1};
        canvas->size = {0, 0};
        scaler = &root.AddComponent<CanvasScaler>();
        scaler->referenceResolution = {1920, 1080};  // 2/3 of a pixel a unit
        root.AddComponent<Canvas>();
    }
    ~InterfaceLayoutTest() override { Screen::SetSize(1280, 720); }

    InterfaceRect& Element(Vector2 anchor, Vector2 size, Vector2 position,
                           SceneObject* parent = nullptr) {
        SceneObject& node = Create("Element", parent ? parent : &canvas->Owner());
        auto& rect = node.AddComponent<InterfaceRect>();
        rect.anchorMin = rect.anchorMax = anchor;
        rect.size = size;
        rect.anchoredPosition = position;
        return rect;
    }

    static void ExpectRect(const ScreenRect& r, ScreenRect expected) {
        EXPECT_NEAR(r.x, expected.x, 1e-3f);
        EXPECT_NEAR(r.y, expected.y, 1e-3f);
        EXPECT_NEAR(r.width, expected.width, 1e-3f);
        EXPECT_NEAR(r.height, expected.height, 1e-3f);
    }

    InterfaceRect* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
};

TEST_F(InterfaceLayoutTest, TheCanvasCoversTheScreenInReferenceUnits) {
    struct Case {
        int width, height;
        float match;
        Vector2 units;
    };
    const Case cases[] = {
        {1280, 720, 1, {1920, 1080}},
        {1920, 1080, 1, {1920, 1080}},
        {1080, 1080, 1, {1080, 1080}},  // matched by height: the width follows the screen
        {1080, 1080, 0, {1920, 1920}},  // matched by width
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        scaler->matchWidthOrHeight = c.match;
        ExpectRect(canvas->Rect(),
                   {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)});
        EXPECT_NEAR(canvas->RectSize().x, c.units.x, 1e-2f);
        EXPECT_NEAR(canvas->RectSize().y, c.units.y, 1e-2f);
    }
}

TEST_F(InterfaceLayoutTest, ElementsAreLaidOutInUnitsAndPlacedInPixels) {
    // The score's place: 40 units below the top centre.
    InterfaceRect& score = Element({0.5f, 1}, {300, 90}, {0, -40});
    ExpectRect(score.Rect(), {640 - 100, 720 - 40 / 1.5f - 30, 200, 60});
    EXPECT_EQ(score.RectSize(), Vector2(300, 90));
    EXPECT_NEAR(score.PixelsPerUnit().x, 2.0f / 3, 1e-6f);
    // A child at its parent's bottom-right corner, stretched across half its height.
    InterfaceRect& badge = Element({1, 0}, {30, 0}, {0, 0}, &score.Owner());
    badge.anchorMax = {1, 0.5f};
    ExpectRect(badge.Rect(), {740 - 10, 720 - 40 / 1.5f - 30, 20, 30});
    // Without a scaler, units are pixels.
    scaler->SetEnabled(false);
    ExpectRect(score.Rect(), {640 - 150, 720 - 40 - 45, 300, 90});
}

TEST_F(InterfaceLayoutTest, TheNodesScaleAndPositionMoveTheElementAndItsChildren) {
    InterfaceRect& panel = Element({0.5f, 0.5f}, {300, 300}, {0, 0});
    InterfaceRect& child = Element({0.5f, 0.5f}, {30, 30}, {60, 0}, &panel.Owner());
    panel.Owner().SetLocalScale({2, 0.5f, 1});
    // About the pivot (the centre): 400 x 100 pixels.
    ExpectRect(panel.Rect(), {440, 310, 400, 100});
    ExpectRect(child.Rect(), {640 + 80 - 20, 360 - 5, 40, 10});  // 60 units right: 80 px
    panel.Owner().SetLocalScale({0, 0, 1});
    EXPECT_EQ(child.Rect().width, 0);
    // A moved node (a slide, a tween) moves its element by its local position, in units.
    panel.Owner().SetLocalScale({1, 1, 1});
    panel.Owner().SetLocalPosition({150, -30, 0});
    ExpectRect(panel.Rect(), {640 - 100 + 100, 360 - 100 - 20, 200, 200});
}

TEST_F(InterfaceLayoutTest, TheWorldListsTheSwitchedOnCanvasesInTheOrderTheyCameOn) {
    Canvas* first = canvas->Owner().GetComponent<Canvas>();
    SceneObject& other = Create("Other Canvas");
    Canvas& second = other.AddComponent<Canvas>();
    EXPECT_EQ(World::Current().Canvases(), (std::vector<Canvas*>{first, &second}));
    canvas->Owner().SetActive(false);
    EXPECT_EQ(World::Current().Canvases(), (std::vector<Canvas*>{&second}));
    canvas->Owner().SetActive(true);
    EXPECT_EQ(World::Current().Canvases(), (std::vector<Canvas*>{&second, first}));
    SceneObject::Destroy(&other);
    Step();
    EXPECT_EQ(World::Current().Canvases(), (std::vector<Canvas*>{first}));
}

TEST_F(InterfaceLayoutTest, AButtonsLookFollowsThePointerOverItsScaledRectangle) {
    InterfaceRect& rect = Element({0.5f, 0.5f}, {300, 150}, {0, 0});  // 200 x 100 pixels
    auto& button = rect.Owner().AddComponent<Button>();
    Input::SetMousePosition({640 + 140, 360});  // inside 300 units, outside 200 pixels
    EXPECT_EQ(button.Look(), ButtonLook::Normal);
    Input::SetMousePosition({640 + 90, 360 + 40});
    EXPECT_EQ(button.Look(), ButtonLook::Highlighted);
    button.OnPointerDown({});
    EXPECT_EQ(button.Look(), ButtonLook::Pressed);
    button.OnPointerUp({});
    button.interactable = false;
    EXPECT_EQ(button.Look(), ButtonLook::Disabled);
    button.interactable = true;
    button.OnPointerDown({});
    rect.Owner().SetActive(false);  // switched off mid-press: the press is forgotten
    rect.Owner().SetActive(true);
    EXPECT_EQ(button.Look(), ButtonLook::Highlighted);
}

}  // namespace

TEST_F(InterfaceLayoutTest, AWorldCanvasStandsAtItsPointOnScreenAndShrinksWithDistance) {
    SceneObject& eye = Create("Camera");
    auto& camera = eye.AddComponent<Camera>();
    camera.fieldOfView = 90;  // at depth d the view is 2d high
    SceneObject& node = Create("Floating Text");
    auto& floating = node.AddComponent<Canvas>();
    floating.space = CanvasSpace::World;
    floating.worldUnitsPerUnit = 0.01f;
    auto& rect = node.AddComponent<InterfaceRect>();
    rect.size = {100, 50};
    struct Case {
        Vector3 position;
        ScreenRect expected;
    };
    const Case cases[] = {
        // 1 world unit is 36 pixels at depth 10: 100 units are 36 pixels.
        {{0, 0, 10}, {640 - 18, 360 - 9, 36, 18}},
        {{5, 0, 20}, {640 + 90 - 9, 360 - 4.5f, 18, 9}},
        {{0, 0, -5}, {0, 0, 0, 0}},  // behind the camera: nothing to draw or hit
    };
    for (const Case& c : cases) {
        node.SetPosition(c.position);
        ExpectRect(rect.Rect(), c.expected);
    }
}
