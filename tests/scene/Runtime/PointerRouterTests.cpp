// The pointer routing of the frame loop: a press goes to the topmost interface element that
// takes the pointer, else to the nearest collider on the main camera's ray; drags and the
// release follow what was pressed; a click only when the pointer is still over it.
#include <string>
#include <vector>

#include "Runtime/Physics/HexPrismCollider.h"
#include "Runtime/Physics/Physics.h"
#include "Runtime/Platform/PointerRouter.h"
#include "Runtime/Rendering/Camera.h"
#include "Runtime/UI/Button.h"
#include "Runtime/UI/Canvas.h"
#include "Runtime/UI/InterfaceRect.h"
#include "Runtime/UI/PointerTarget.h"
#include "support/SceneTest.h"

using namespace Runtime;

namespace {

// Writes every pointer notice its object gets as "<name> <notice>".
class NoticeLog : public Component {
public:
    // Whoever adds the component sets this before the first notice, since Note writes through it
    // unchecked.
    std::vector<std::string>* log = nullptr;
    // Holds this object's own notices in order: after a press and a move, events[0] is the press
    // and events[1] the drag.
    std::vector<PointerEvent> events;
    void OnPointerDown(const PointerEvent& e) override { Note("down", e); }
    void OnPointerDrag(const PointerEvent& e) override { Note("drag", e); }
    void OnPointerUp(const PointerEvent& e) override { Note("up", e); }
    void OnPointerClick(const PointerEvent& e) override { Note("click", e); }

private:
    void Note(const std::string& notice, const PointerEvent& e) {
        log->push_back(Owner().Name() + " " + notice);
        events.push_back(e);
    }
};

// Puts a camera over the world origin and a canvas over the whole screen, so that one screen point
// can have both an element and a collider under it. The helpers feed Input and then run a frame
// with Step, in which the pointer is routed.
class PointerRouterTest : public SceneTest {
protected:
    PointerRouterTest() {
        // The router is reached through static calls, so a press still held at the end of an
        // earlier test must not carry over into this one.
        PointerRouter::Reset();
        // Ten units above the origin, looking straight down.
        SceneObject& eye = Create("Camera");
        camera = &eye.AddComponent<Camera>();
        camera->farClip = 30;
        eye.SetPosition({0, 10, 0});
        eye.SetEulerAngles({90, 0, 0});
        SceneObject& canvasNode = Create("Canvas");
        canvas = &canvasNode.AddComponent<Canvas>();
        // Anchors at opposite corners with no extra size stretch the rectangle over the whole
        // screen, so children anchored at {0, 0} count their positions in pixels from its lower
        // left corner.
        auto& rect = canvasNode.AddComponent<InterfaceRect>();
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.size = {0, 0};
    }

    // A hexagonal cell at `at`, listening.
    SceneObject& Cell(const std::string& name, Vector3 at) {
        SceneObject& cell = Create(name);
        cell.SetPosition(at);
        // The collider keeps its default shape, whose top lies 0.1 above the object; the distances
        // in the tests build on that.
        cell.AddComponent<HexPrismCollider>();
        cell.AddComponent<NoticeLog>().log = &log;
        return cell;
    }
    // A 200 x 200 element with its centre at the screen point, listening.
    SceneObject& Element(const std::string& name, Vector2 centre, SceneObject* parent = nullptr) {
        // The centre counts from the lower left corner of the parent. Under the canvas that is a
        // screen point; inside another 200 x 200 element centred at {640, 360}, whose corner is at
        // {540, 260}, a centre of {100, 100} comes to {640, 360} again.
        SceneObject& node = Create(name, parent ? parent : &canvas->Owner());
        auto& rect = node.AddComponent<InterfaceRect>();
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.size = {200, 200};
        rect.anchoredPosition = centre;
        node.AddComponent<NoticeLog>().log = &log;
        return node;
    }
    Button& AddButton(SceneObject& node) {
        auto& button = node.AddComponent<Button>();
        // Element has already added the NoticeLog, which hears the click before the button does,
        // so "click" stands before "clicked" in the expected logs.
        button.onClick.Add([this, &node] { log.push_back(node.Name() + " clicked"); });
        return button;
    }
    Vector2 ScreenOf(Vector3 world) const {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    void Press(Vector2 at) {
        Input::SetMousePosition(at);
        Input::SetMouseButton(0, true);
        Step();
    }
    void MoveTo(Vector2 at) {
        Input::SetMousePosition(at);
        Step();
    }
    // The pointer stays where the last Press or MoveTo put it, and that place decides between a
    // click and a bare release.
    void Release() {
        Input::SetMouseButton(0, false);
        Step();
    }
    void Tap(Vector2 at) {
        Press(at);
        Release();
    }

    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
    // Shared by all listeners, so it shows the order across objects. It hides the SceneTest member
    // of the same name, through which other fixtures read logged errors.
    std::vector<std::string> log;
    // The centre of a 1280 x 720 screen; the camera's ray through it runs straight down the y axis
    // to the world origin.
    const Vector2 middle{640, 360};
};

// Notices go to the object hit and then down its tree, and the release reaches the whole tree
// before the first click does. Hidden listens too, but is left out because it is inactive.
TEST_F(PointerRouterTest, ATapOnACellPressesReleasesAndClicksItInTheFramesOfTheInput) {
    SceneObject& cell = Cell("Cell", {0, 0, 0});
    SceneObject& child = Create("Model", &cell);
    child.AddComponent<NoticeLog>().log = &log;
    Create("Hidden", &cell).AddComponent<NoticeLog>().log = &log;
    cell.Child(1).SetActive(false);

    Press(middle);
    EXPECT_EQ(log, (std::vector<std::string>{"Cell down", "Model down"}))
        << "the object hit and its active descendants";
    Release();
    EXPECT_EQ(log, (std::vector<std::string>{"Cell down", "Model down", "Cell up", "Model up",
                                             "Cell click", "Model click"}));
    const PointerEvent& down = cell.GetComponent<NoticeLog>()->events.front();
    EXPECT_EQ(down.position, middle);
    EXPECT_EQ(down.pointerId, PointerRouter::MousePointerId);
}

// Low is made first, so creation order would give the wrong answer. From height 10 the ray meets
// the top of High at 2.1 after 7.9 units and that of Low at 0.1 after 9.9. Beside is higher than
// both but stands 3 units off this ray.
TEST_F(PointerRouterTest, ThePressGoesToTheNearestColliderOnTheRay) {
    Cell("Low", {0, 0, 0});
    Cell("High", {0, 2, 0});
    SceneObject& beside = Cell("Beside", {3, 5, 0});
    Tap(middle);
    EXPECT_EQ(log, (std::vector<std::string>{"High down", "High up", "High click"}));
    // The point lies just under the top of Beside at 5.1; the ray crosses that height at x = 3 *
    // 4.9 / 4.95, about 2.97, almost at the cell's centre.
    EXPECT_EQ(PointerRouter::HitTest(ScreenOf({3, 5.05f, 0})), &beside);
}

// The receiver is chosen at the press and not looked for again, so neither the move onto the cell
// nor the release over it reaches anyone.
TEST_F(PointerRouterTest, APressThatHitsNothingReachesNoOne) {
    Cell("Cell", {0, 0, 0});
    const Vector2 aside = ScreenOf({4, 0, 0});
    EXPECT_EQ(PointerRouter::HitTest(aside), nullptr);
    Press(aside);
    MoveTo(middle);  // dragged onto the cell: the press still belongs to nothing
    Release();
    EXPECT_TRUE(log.empty());
}

TEST_F(PointerRouterTest, CollidersBeyondTheFarClipOffTheScreenOrSwitchedOffAreNotHit) {
    SceneObject& aside = Cell("Aside", {40, 0, 0});
    // Makes sure that the point really lies to the right of the 1280-pixel screen, else the null
    // below would prove nothing about its edge.
    EXPECT_GT(ScreenOf(aside.Position()).x, 1280);
    EXPECT_EQ(PointerRouter::HitTest(ScreenOf(aside.Position())), nullptr);
    SceneObject& far = Cell("Far", {0, -25, 0});
    EXPECT_EQ(PointerRouter::HitTest(middle), nullptr) << "35 units away, the far clip is 30";
    far.SetPosition({0, 0, 0});
    EXPECT_EQ(PointerRouter::HitTest(middle), &far);
    far.GetComponent<HexPrismCollider>()->SetEnabled(false);
    EXPECT_EQ(PointerRouter::HitTest(middle), nullptr);
}

TEST_F(PointerRouterTest, AnElementThatTakesThePointerComesBeforeTheColliderBehindIt) {
    Cell("Cell", {0, 0, 0});
    SceneObject& buttonNode = Element("Button", middle);
    AddButton(buttonNode);
    Tap(middle);
    EXPECT_EQ(log, (std::vector<std::string>{"Button down", "Button up", "Button click",
                                             "Button clicked"}));
}

// The element carries a NoticeLog in every case, so listening alone does not take the pointer; a
// PointerTarget or an enabled Button on an active object does. A button that is not interactable
// still takes the press and shields the cell, but does not run onClick.
TEST_F(PointerRouterTest, WhatDoesNotTakeThePointerLetsThePressThrough) {
    struct Case {
        const char* what;
        void (*prepare)(SceneObject& element);
        const char* reached;  // the object the press reaches
        bool clicked;         // whether the button's onClick ran
    };
    const Case cases[] = {
        {"a plain element", [](SceneObject&) {}, "Cell", false},
        {"a pointer target", [](SceneObject& e) { e.AddComponent<PointerTarget>(); }, "Element",
         false},
        {"a button", [](SceneObject& e) { e.AddComponent<Button>(); }, "Element", true},
        {"a disabled button", [](SceneObject& e) { e.AddComponent<Button>().SetEnabled(false); },
         "Cell", false},
        {"a switched-off button",
         [](SceneObject& e) {
             e.AddComponent<Button>();
             e.SetActive(false);
         },
         "Cell", false},
        {"a button that is not interactable",
         [](SceneObject& e) { e.AddComponent<Button>().interactable = false; }, "Element", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        SceneObject& cell = Cell("Cell", {0, 0, 0});
        SceneObject& element = Element("Element", middle);
        c.prepare(element);
        bool clicked = false;
        if (auto* button = element.GetComponent<Button>())
            button->onClick.Add([&clicked] { clicked = true; });
        Tap(middle);
        // Calling front() on an empty log is undefined, so a press that reached nobody ends the
        // test here.
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front(), std::string(c.reached) + " down");
        EXPECT_EQ(clicked, c.clicked);
        // Removed at once and not at the end of a frame, so that the next case does not find these
        // two still lying under the pointer.
        SceneObject::DestroyImmediate(&cell);
        SceneObject::DestroyImmediate(&element);
    }
}

TEST_F(PointerRouterTest, TheTopmostElementWinsByCanvasOrderThenByHierarchy) {
    SceneObject& back = Element("Back", middle);
    AddButton(back);
    SceneObject& front = Element("Front", middle);  // a later sibling is drawn above
    AddButton(front);
    EXPECT_EQ(PointerRouter::HitTest(middle), &front);
    SceneObject& inner = Element("Inner", {100, 100}, &back);  // a child: above its parent
    AddButton(inner);
    front.SetActive(false);
    EXPECT_EQ(PointerRouter::HitTest(middle), &inner);

    SceneObject& overlayNode = Create("Overlay");
    overlayNode.AddComponent<Canvas>().sortingOrder = 1;
    auto& rect = overlayNode.AddComponent<InterfaceRect>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.size = {0, 0};
    SceneObject& popup = Element("Popup", middle, &overlayNode);
    popup.AddComponent<PointerTarget>();
    // Front is back, so Popup has to win by the order of its canvas and not because its rival is
    // absent.
    front.SetActive(true);
    EXPECT_EQ(PointerRouter::HitTest(middle), &popup) << "the higher sorting order is on top";
    overlayNode.GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(PointerRouter::HitTest(middle), &front);
}

// The canvas holds Back > Group > Deep and, after Back, Front; all four cover the same square.
// Depth does not help Deep against a later sibling of Back, because a whole tree is drawn before
// the next sibling starts.
TEST_F(PointerRouterTest, TheDrawingOrderDecidesAmongElementsDeepInTheTree) {
    SceneObject& back = Element("Back", middle);
    AddButton(back);
    SceneObject& deep = Element("Deep", {100, 100}, &Element("Group", {100, 100}, &back));
    deep.AddComponent<PointerTarget>();
    SceneObject& front = Element("Front", middle);
    AddButton(front);
    EXPECT_EQ(PointerRouter::HitTest(middle), &front) << "a later sibling's whole tree is above";
    back.SetSiblingIndex(1);
    EXPECT_EQ(PointerRouter::HitTest(middle), &deep) << "reordered, the back's tree is on top";

    // Of canvases with the same sorting order, the one switched on last is on top; a
    // nested canvas places its elements by its own order, not its parent's.
    auto overlay = [&](const std::string& name, SceneObject* parent) -> Canvas& {
        SceneObject& node = Create(name, parent);
        auto& canvasOfNode = node.AddComponent<Canvas>();
        auto& rect = node.AddComponent<InterfaceRect>();
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.size = {0, 0};
        return canvasOfNode;
    };
    Canvas& later = overlay("Later", nullptr);
    SceneObject& above = Element("Above", middle, &later.Owner());
    above.AddComponent<PointerTarget>();
    EXPECT_EQ(PointerRouter::HitTest(middle), &above);
    // The two calls put the first canvas after Later in the order of switching on, which breaks
    // the tie between equal sorting orders.
    canvas->SetEnabled(false);
    canvas->SetEnabled(true);
    EXPECT_EQ(PointerRouter::HitTest(middle), &deep) << "switched on again, the first is on top";
    Canvas& nested = overlay("Nested", &deep);
    nested.sortingOrder = -1;
    SceneObject& inNested = Element("InNested", {100, 100}, &nested.Owner());
    AddButton(inNested);
    EXPECT_EQ(PointerRouter::HitTest(middle), &deep) << "the nested canvas lies below both";
    nested.sortingOrder = 2;
    EXPECT_EQ(PointerRouter::HitTest(middle), &inNested);
    // InNested and its button stay on, yet they do not fall back to the outer canvas.
    nested.SetEnabled(false);
    EXPECT_EQ(PointerRouter::HitTest(middle), &deep) << "a switched-off canvas takes nothing";
}

// The button reaches 100 pixels to each side of its centre, so 150 is off it and 20 is on it.
// Leaving it does not end the press: the drag still goes to the button, and the place of the
// release alone decides about the click.
TEST_F(PointerRouterTest, ADragThatLeavesTheElementReleasesItWithoutAClick) {
    SceneObject& buttonNode = Element("Button", middle);
    AddButton(buttonNode);
    Press(middle);
    MoveTo(middle + Vector2(150, 0));  // off the 200-pixel button
    Release();
    EXPECT_EQ(log, (std::vector<std::string>{"Button down", "Button drag", "Button up"}));
    const PointerEvent& drag = buttonNode.GetComponent<NoticeLog>()->events[1];
    EXPECT_EQ(drag.delta, Vector2(150, 0));
    EXPECT_EQ(drag.position, middle + Vector2(150, 0));

    log.clear();
    Press(middle);
    MoveTo(middle + Vector2(150, 0));
    MoveTo(middle + Vector2(20, 0));  // back onto it before letting go
    Release();
    EXPECT_EQ(log.back(), "Button clicked");
}

// The button already reads as up when the frame runs, so the routing has to go by the press and
// release recorded since the last frame and not by the button's state alone.
TEST_F(PointerRouterTest, APressAndReleaseWithinOneFrameIsAWholeTap) {
    SceneObject& buttonNode = Element("Button", middle);
    AddButton(buttonNode);
    Input::SetMousePosition(middle);
    Input::SetMouseButton(0, true);
    Input::SetMouseButton(0, false);  // a touchpad tap: both in one poll
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Button down", "Button up", "Button click",
                                             "Button clicked"}));
}

// Destroy takes effect at the end of the next frame, while the button is still held. The pointer
// rests during that frame, so it brings no drag; the later move and release find their receiver
// gone.
TEST_F(PointerRouterTest, AnObjectDestroyedWhilePressedGetsNothingMore) {
    SceneObject& cell = Cell("Cell", {0, 0, 0});
    Press(middle);
    SceneObject::Destroy(&cell);
    Step();
    MoveTo(middle + Vector2(5, 5));
    Release();
    EXPECT_EQ(log, (std::vector<std::string>{"Cell down"}));
}

TEST_F(PointerRouterTest, EachFingerIsAPointerOfItsOwn) {
    Cell("Left", {-2, 0, 0});
    Cell("Right", {2, 0, 0});
    const Vector2 left = ScreenOf({-2, 0, 0}), right = ScreenOf({2, 0, 0});
    Input::SetTouches(
        {{3, left, {0, 0}, TouchPhase::Began}, {7, right, {0, 0}, TouchPhase::Began}});
    Step();
    // Finger 7 moves 4 pixels in the same frame in which it is cancelled, so its drag comes before
    // its release. Finger 3 has not moved and gets no drag.
    Input::SetTouches({{3, left, {0, 0}, TouchPhase::Ended},
                       {7, right + Vector2(4, 0), {4, 0}, TouchPhase::Canceled}});
    Step();
    Input::SetTouches({});
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Left down", "Right down", "Left up", "Left click",
                                             "Right drag", "Right up"}))
        << "a cancelled touch is released without a click";
}

// The touch reports neither Ended nor Canceled; missing from the next list is enough to release
// it. Its last place was over the cell, but that does not earn it a click.
TEST_F(PointerRouterTest, AFingerThatVanishesIsReleasedWithoutAClick) {
    Cell("Cell", {0, 0, 0});
    Input::SetTouches({{0, middle, {0, 0}, TouchPhase::Began}});
    Step();
    Input::SetTouches({});
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Cell down", "Cell up"}));
}

TEST_F(PointerRouterTest, StaticCollidersAreFoundWhereverTheRayCrossesThem) {
    // A board of static cells around the origin, one square of the grid after another.
    std::vector<SceneObject*> cells;
    // Makes 13 x 13 cells. x is the outer loop, so the cell at (x, 0, z) has the index (x + 6) *
    // 13 + (z + 6); x = -3 and z = 3 give 3 * 13 + 9.
    for (int x = -6; x <= 6; ++x)
        for (int z = -6; z <= 6; ++z) {
            SceneObject& cell = Create("Cell");
            cell.SetPosition({static_cast<float>(x), 0, static_cast<float>(z)});
            auto& collider = cell.AddComponent<HexPrismCollider>();
            collider.radius = 0.5f;
            cell.SetStatic(true);
            cells.push_back(&cell);
        }
    SceneObject& target = *cells[3 * 13 + 9];  // at (-3, 0, 3)
    // A slanted ray from far away that crosses several squares before it reaches the cell.
    const Vector3 aim = target.Position() + Vector3(0, 0.05f, 0);
    // The ray starts at {-23, 10.05, 17} and has about 26.4 units to go. It reaches the top of the
    // cells, 0.1, near x = -3.1 and z = 3.07, inside the target; at x = -3.5 it is still at 0.3,
    // above the neighbours.
    const Vector3 from = aim + Vector3(-20, 10, 14);
    const Ray ray{from, glm::normalize(aim - from)};
    auto hit = Physics::Raycast(ray, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->Owner(), &target);
    EXPECT_NEAR(hit->point.y, 0.1f, 1e-4f) << "it enters through the top";

    target.SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ray, 100))
        << "switched off, it leaves the grid, and the ray passes over its neighbours";
    target.SetActive(true);
    hit = Physics::Raycast(ray, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->Owner(), &target);
    EXPECT_FALSE(Physics::Raycast(ray, 5)) << "too short to reach the board";
}

TEST_F(PointerRouterTest, AStillColliderIsFoundWhereItStandsAndFollowsItsObjectOnceItMayMove) {
    SceneObject& cell = Cell("Slot", {0, 0, 0});
    auto& collider = *cell.GetComponent<HexPrismCollider>();
    const Ray down{{0, 10, 0}, {0, -1, 0}};
    const Ray aside{{3, 10, 0}, {0, -1, 0}};
    collider.SetStill(true);
    auto hit = Physics::Raycast(down, 30);
    ASSERT_TRUE(hit) << "filed among the colliders that stay put";
    EXPECT_EQ(&hit->collider->Owner(), &cell);

    // Comes before the move, because a still collider is filed by the place where it stands; from
    // here on it is looked for where its object is.
    collider.SetStill(false);
    cell.SetPosition({3, 0, 0});
    EXPECT_FALSE(Physics::Raycast(down, 30)) << "taken out of the grid, it is not hit where it was";
    hit = Physics::Raycast(aside, 30);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->Owner(), &cell);

    collider.SetStill(true);
    cell.SetActive(false);
    EXPECT_FALSE(Physics::Raycast(aside, 30));
    cell.SetActive(true);
    hit = Physics::Raycast(aside, 30);
    ASSERT_TRUE(hit) << "switched on again, it is filed again";
    EXPECT_EQ(&hit->collider->Owner(), &cell);
}

// Where colliders overlap along a ray, the one it enters first is hit, whichever square of
// the grid each stands in and whether it may move; the ray comes from the west, slanting down.
TEST_F(PointerRouterTest, TheNearestOfCollidersOverlappingAlongTheRayIsHit) {
    struct Shape {
        const char* name;
        float x, radius, bottom, top;
        bool fixed;  // static, filed in the grid
    };
    struct Case {
        const char* name;
        std::vector<Shape> shapes;
        const char* hit;
    };
    // The ray passes x at a height of about 0.05 - 0.4975 * x. It enters Low near x = -0.1, but at
    // x = -4.5 it is still 2.3 up and runs into the pillar of height 6. By x = 2 it has sunk to
    // about -0.95, so the pillar behind Low has to reach below the ground to lie on the ray. The
    // expected shape is created first in one case and last in the others, so creation order cannot
    // give the answers.
    const std::vector<Case> cases = {
        {"a low cell before a deep pillar in the next square",
         {{"Pillar", 2.5f, 0.5f, -5, 6, true}, {"Low", 0, 0.5f, 0, 0.1f, true}},
         "Low"},
        {"a tall pillar before a low cell",
         {{"Pillar", -4, 0.5f, 0, 6, true}, {"Low", 0, 0.5f, 0, 0.1f, true}},
         "Pillar"},
        {"two stacked in one square",
         {{"Under", 0, 0.5f, 0, 0.1f, true}, {"Over", 0, 0.5f, 0.2f, 0.4f, true}},
         "Over"},
        {"a wide one over many squares before a small one",
         {{"Small", 1, 0.5f, 0, 0.1f, true}, {"Wide", -1, 4, 0, 0.3f, true}},
         "Wide"},
        {"one that may move before a fixed one",
         {{"Fixed", 0, 0.5f, 0, 0.1f, true}, {"Moving", -2, 0.5f, 0, 3, false}},
         "Moving"},
        {"a fixed one before one that may move",
         {{"Moving", 0, 0.5f, 0, 0.1f, false}, {"Fixed", -2, 0.5f, 0, 3, true}},
         "Fixed"},
    };
    // From high in the west down to the origin, across the squares of x from -20 to 0.
    const Vector3 from{-20, 10, 0.2f};
    const Ray ray{from, glm::normalize(Vector3(0, 0.05f, 0) - from)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SceneObject*> made;
        for (const Shape& shape : c.shapes) {
            SceneObject& node = Create(shape.name);
            node.SetPosition({shape.x, 0, 0});
            auto& collider = node.AddComponent<HexPrismCollider>();
            collider.radius = shape.radius;
            collider.bottom = shape.bottom;
            collider.top = shape.top;
            node.SetStatic(shape.fixed);
            made.push_back(&node);
        }
        auto hit = Physics::Raycast(ray, 100);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->Owner().Name(), c.hit);
        for (SceneObject* node : made) SceneObject::DestroyImmediate(node);
    }
}

}  // namespace
