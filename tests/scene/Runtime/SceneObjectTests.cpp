/*
 * Runs scene objects through frames and switches and compares what their components heard with the
 * expected list. Journal components write each life call into one vector of the fixture, so the
 * order between objects shows as well as the order within one. They hold a plain pointer to that
 * vector and still write while they are destroyed, which is why the fixture resets the world in
 * its destructor. The other tests check values directly: placement along the parent chain, angles,
 * scene loading, camera conversions and interface layout.
 */
#include <string>
#include <vector>

#include "Runtime/Core/Errors.h"
#include "Runtime/Platform/Screen.h"
#include "Runtime/Rendering/Camera.h"
#include "Runtime/UI/InterfaceRect.h"
#include "support/SceneTest.h"

using namespace Runtime;

namespace {

// Records its life calls into a shared journal as "<name>.<call>".
class Journal : public Component {
public:
    explicit Journal(std::vector<std::string>* journal) : journal(journal) {}
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "paused" : "resumed"); }
    void OnApplicationQuit() override { Note("quit"); }

private:
    void Note(const std::string& call) { journal->push_back(Owner().Name() + "." + call); }
    std::vector<std::string>* journal;
};

// Overrides nothing, so the lookup tests can tell its instances apart by address alone; its class
// name shows in ToString.
class Quiet : public Component {};

}  // namespace

class SceneObjectTest : public SceneTest {
protected:
    // The objects go before the journal that they write into.
    ~SceneObjectTest() override { World::Reset(); }
    std::vector<std::string> journal;
};

// An active object gets created and enabled while the component is being added, and started only
// in its first frame, before the first update. Destroy leaves the third frame its update and late
// calls and ends the object after them.
TEST_F(SceneObjectTest, LifeCallsComeInOrderAcrossFrames) {
    SceneObject& object = Create("A");
    object.AddComponent<Journal>(&journal);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.created", "A.enabled"}));
    Step();
    Step();
    SceneObject::Destroy(&object);
    EXPECT_EQ(journal.back(), "A.late");  // destruction waits for the end of the frame
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"A.created", "A.enabled", "A.started", "A.update",
                                                 "A.late", "A.update", "A.late", "A.update",
                                                 "A.late", "A.disabled", "A.destroyed"}));
}

// The child's own switch stays on, but the parent holds it back, so even OnCreated waits until the
// whole chain is on for the first time. Switching off later does not undo the creation.
TEST_F(SceneObjectTest, InactiveObjectIsCreatedOnFirstActivationAndParentsGateChildren) {
    SceneObject& parent = Create("P");
    SceneObject& child = Create("C", &parent);
    parent.SetActive(false);
    child.AddComponent<Journal>(&journal);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());

    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"C.created", "C.enabled"}));
    parent.SetActive(false);
    EXPECT_EQ(journal.back(), "C.disabled");
    Step();
    EXPECT_EQ(journal.back(), "C.disabled");  // no updates while inactive
}

TEST_F(SceneObjectTest, ComponentSwitchAndRefBecomesEmptyAfterDestruction) {
    SceneObject& object = Create("A");
    auto& component = object.AddComponent<Journal>(&journal);
    component.SetEnabled(false);
    EXPECT_EQ(journal.back(), "A.disabled");
    Ref<SceneObject> ref(&object);
    SceneObject::DestroyImmediate(&object);
    EXPECT_FALSE(ref);
    EXPECT_EQ(journal.back(), "A.destroyed");
}

TEST_F(SceneObjectTest, ComponentLookupsFollowTreeOrderAndActivity) {
    SceneObject& root = Create("Root");
    SceneObject& a = Create("A", &root);
    SceneObject& b = Create("B", &root);
    SceneObject& a1 = Create("A1", &a);
    auto& qa1 = a1.AddComponent<Quiet>();
    auto& qb = b.AddComponent<Quiet>();
    // The walk goes depth first: A1, two levels down under A, comes before B, which is a direct
    // child.
    EXPECT_EQ(root.GetComponentsInChildren<Quiet>(), (std::vector<Quiet*>{&qa1, &qb}));
    a.SetActive(false);
    EXPECT_EQ(root.GetComponentsInChildren<Quiet>(), (std::vector<Quiet*>{&qb}));
    EXPECT_EQ(root.GetComponentsInChildren<Quiet>(true), (std::vector<Quiet*>{&qa1, &qb}));
    // The search starts at the object itself and finds its component even though A is switched off
    // above it.
    EXPECT_EQ(a1.GetComponentInParent<Quiet>(), &qa1);
    EXPECT_EQ(qb.ToString(), "B (Quiet)");
}

TEST_F(SceneObjectTest, WorldPlacementFollowsParents) {
    SceneObject& parent = Create("P");
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    SceneObject& child = Create("C", &parent);
    child.SetLocalPosition({0, 0, 1});
    // +Z (north) turned a quarter clockwise seen from above points east (+X).
    EXPECT_NEAR(child.Position().x, 11, 1e-5);
    EXPECT_NEAR(child.Position().z, 0, 1e-5);
    EXPECT_NEAR(child.EulerAngles().y, 90, 1e-3);

    // Leaving the parent keeps the world placement, so the quarter turn that came from the parent
    // becomes the child's own local angle.
    child.SetParent(nullptr);
    EXPECT_NEAR(child.Position().x, 11, 1e-5);
    EXPECT_NEAR(child.LocalEulerAngles().y, 90, 1e-3);
}

TEST_F(SceneObjectTest, AKeptWorldMatrixFollowsEveryMoveOnTheChain) {
    SceneObject& root = Create("Root");
    SceneObject& middle = Create("Middle", &root);
    SceneObject& leaf = Create("Leaf", &middle);
    leaf.SetLocalPosition({1, 0, 0});
    // Read after every change, so that a matrix kept from the reading before would show as a wrong
    // number.
    auto worldX = [&] { return leaf.TransformPoint({0, 0, 0}).x; };
    EXPECT_NEAR(worldX(), 1, 1e-5);
    root.SetLocalPosition({10, 0, 0});
    EXPECT_NEAR(worldX(), 11, 1e-5) << "a move of the root";
    // The leaf's local 1 is doubled and added to the root's 10, which gives 12. After the turn
    // those 2 units point along -Z and x falls back to 10.
    middle.SetLocalScale({2, 2, 2});
    EXPECT_NEAR(worldX(), 12, 1e-5) << "a scale in between";
    middle.Rotate({0, 90, 0});
    EXPECT_NEAR(worldX(), 10, 1e-5) << "a turn in between: +X turns to -Z";
    SceneObject& other = Create("Other");
    other.SetLocalPosition({-5, 0, 0});
    // With false the leaf keeps its local {1, 0, 0} and not its place in the world: -5 + 1 = -4.
    leaf.SetParent(&other, false);
    EXPECT_NEAR(worldX(), -4, 1e-5) << "a new parent";
    other.SetPosition({0, 0, 0});
    EXPECT_NEAR(worldX(), 1, 1e-5) << "the new parent's move";
}

TEST_F(SceneObjectTest, EulerAnglesRoundTrip) {
    const std::vector<Vector3> cases{
        {0, 0, 0}, {0, 350, 0}, {30, 45, 60}, {0, 0, 270}, {10, 200, 5}};
    for (const Vector3& angles : cases) {
        // Different angles can describe the same turn, and a quaternion and its negative do too.
        // The test therefore compares the rotations and takes the absolute value of their dot
        // product, which is 1 for equal ones.
        const Vector3 back = QuaternionToEuler(EulerToQuaternion(angles));
        const Quaternion a = EulerToQuaternion(angles), b = EulerToQuaternion(back);
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1, 1e-5)
            << angles.x << " " << angles.y << " " << angles.z;
    }
    EXPECT_NEAR(QuaternionToEuler(EulerToQuaternion({0, -10, 0})).y, 350, 1e-3);
}

TEST_F(SceneObjectTest, TemplateCopiesAreNamedCloneAndStartAfterTheWholeTreeExists) {
    ObjectTemplate marker("Marker", [this](SceneObject& root) {
        root.AddComponent<Journal>(&journal);
        Create("Model", &root).AddComponent<Journal>(&journal);
    });
    SceneObject& parent = Create("Board");
    // The quaternion takes w first, so this is no rotation at all. The journal entries already
    // carry the name with "(Clone)", so the copy is renamed before its components hear OnCreated.
    SceneObject& copy = marker.Instantiate({1, 2, 3}, Quaternion(1, 0, 0, 0), &parent);
    EXPECT_EQ(copy.Name(), "Marker(Clone)");
    EXPECT_EQ(copy.Parent(), &parent);
    EXPECT_EQ(copy.Position(), Vector3(1, 2, 3));
    EXPECT_EQ(journal, (std::vector<std::string>{"Marker(Clone).created", "Marker(Clone).enabled",
                                                 "Model.created", "Model.enabled"}));
    EXPECT_EQ(World::Current().ActiveScene().RootCount(), 1u);  // the staging node is gone
}

TEST_F(SceneObjectTest, ApplicationNoticesReachLiveComponents) {
    Create("A").AddComponent<Journal>(&journal);
    SceneObject& off = Create("Off");
    off.AddComponent<Journal>(&journal);
    // Switched off before the journal is cleared, so an entry from Off below could only come from
    // a notice that reached it while inactive.
    off.SetActive(false);
    journal.clear();
    Application::Pause(true);
    Application::Quit();
    EXPECT_EQ(journal, (std::vector<std::string>{"A.paused", "A.quit"}));
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(SceneObjectTest, ErrorInUpdateIsLoggedAndTheFrameGoesOn) {
    struct Faulty : Component {
        void Update() override { throw InvalidOperationError("broken"); }
    };
    // F is made before A, and its error must not keep A from getting its update and late calls in
    // the same frame.
    Create("F").AddComponent<Faulty>();
    Create("A").AddComponent<Journal>(&journal);
    Step();
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"broken"}));
    EXPECT_EQ(journal.back(), "A.late");
}

TEST_F(SceneObjectTest, SceneLoadReplacesTheSceneButSurvivorsStay) {
    World& world = World::Current();
    world.RegisterScene("Next", [](Scene&) { SceneObject::Create("Fresh"); });
    SceneObject& old = Create("Old");
    old.AddComponent<Journal>(&journal);
    SceneObject& keeper = Create("Keeper");
    keeper.MarkSurvivesSceneChanges();

    // The load needs two frames: progress reads 0 before the first and 0.5 before the second, and
    // then it is done. The old scene's objects are destroyed on the way, while Keeper is found in
    // the survivor scene.
    auto load = world.LoadSceneAsync("Next");
    std::vector<float> progress;
    while (!load->IsDone()) {
        progress.push_back(load->Progress());
        Step();
    }
    EXPECT_EQ(progress, (std::vector<float>{0, 0.5f}));
    EXPECT_EQ(world.ActiveScene().Name(), "Next");
    ASSERT_NE(world.ActiveScene().FindRoot("Fresh"), nullptr);
    EXPECT_EQ(world.ActiveScene().FindRoot("Old"), nullptr);
    EXPECT_EQ(journal.back(), "Old.destroyed");
    EXPECT_NE(world.SurvivorScene().FindRoot("Keeper"), nullptr);
    // An unknown name fails at the call itself and not in a later frame.
    EXPECT_THROW(world.LoadSceneAsync("Missing"), InvalidOperationError);
}

TEST_F(SceneObjectTest, CameraConvertsBetweenWorldViewportAndScreen) {
    Screen::SetSize(800, 600);
    SceneObject& eye = Create("Camera");
    auto& camera = eye.AddComponent<Camera>();
    eye.SetPosition({0, 10, 0});
    eye.SetEulerAngles({90, 0, 0});  // looking straight down, north at the top of the view
    EXPECT_EQ(Camera::Main(), &camera);

    const Vector3 centre = camera.WorldToViewportPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 0.5f, 1e-5);
    EXPECT_NEAR(centre.y, 0.5f, 1e-5);
    EXPECT_NEAR(centre.z, 10, 1e-4);
    const Vector3 north = camera.WorldToViewportPoint({0, 0, 1});
    EXPECT_GT(north.y, 0.5f);
    const Vector3 east = camera.WorldToScreenPoint({1, 0, 0});
    EXPECT_GT(east.x, 400);

    // The screen point carries its depth in z, which is what makes the way back to a single world
    // point possible.
    const Vector3 back = camera.ScreenToWorldPoint(camera.WorldToScreenPoint({3, 0, -2}));
    EXPECT_NEAR(back.x, 3, 1e-4);
    EXPECT_NEAR(back.z, -2, 1e-4);
    const Ray ray = camera.ScreenPointToRay({east.x, east.y});
    // The distance along the ray to the ground plane y = 0: the height of the origin divided by
    // how much the ray falls per unit.
    const Vector3 hit = ray.GetPoint((ray.origin.y - 0) / -ray.direction.y);
    EXPECT_NEAR(hit.x, 1, 1e-4);
    EXPECT_NEAR(hit.z, 0, 1e-4);
    // The size is set through a static call and would outlast this test; other tests count on 1280
    // x 720.
    Screen::SetSize(1280, 720);
}

TEST_F(SceneObjectTest, InterfaceRectLaysOutInsideItsParent) {
    Screen::SetSize(1000, 500);
    SceneObject& canvas = Create("Canvas");
    auto& full = canvas.AddComponent<InterfaceRect>();
    full.anchorMin = {0, 0};
    full.anchorMax = {1, 1};
    full.size = {0, 0};
    SceneObject& button = Create("Button", &canvas);
    auto& rect = button.AddComponent<InterfaceRect>();
    rect.anchorMin = rect.anchorMax = {1, 0};
    rect.pivot = {1, 0};
    rect.size = {200, 100};
    rect.anchoredPosition = {-10, 20};
    // The anchor is the lower right corner of the screen, {1000, 0}, and the offset puts the
    // pivot, the button's own lower right corner, at {990, 20}. With a size of 200 x 100 the lower
    // left corner is {790, 20} and the upper right {990, 120}; these are corners 0 and 2.
    const auto corners = rect.WorldCorners();
    EXPECT_EQ(corners[0], Vector3(790, 20, 0));
    EXPECT_EQ(corners[2], Vector3(990, 120, 0));
    Screen::SetSize(1280, 720);
}

// A child's components hear of a switch only when its whole chain of parents is on: each
// case switches nodes of the chain Root > Middle > Leaf in turn and lists what the leaf's
// journal heard.
TEST_F(SceneObjectTest, ActivationFollowsTheWholeChainOfParents) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, bool>> switches;
        std::vector<std::string> heard;
        bool leafActive;
    };
    // In the first case Root off disables the leaf, and Middle off adds nothing. Root on changes
    // nothing either, because Middle is still off; only Middle on brings the second "enabled".
    // Each list starts with "created" and "enabled" because the journal is added while the whole
    // chain is on.
    const std::vector<Case> cases = {
        {"nested parents both off, then on from the top",
         {{"Root", false}, {"Middle", false}, {"Root", true}, {"Middle", true}},
         {"Leaf.created", "Leaf.enabled", "Leaf.disabled", "Leaf.enabled"},
         true},
        {"leaf switched on again under a parent that is off",
         {{"Middle", false}, {"Leaf", false}, {"Leaf", true}},
         {"Leaf.created", "Leaf.enabled", "Leaf.disabled"},
         false},
        {"leaf off while the parents come back stays off",
         {{"Root", false}, {"Leaf", false}, {"Root", true}},
         {"Leaf.created", "Leaf.enabled", "Leaf.disabled"},
         false},
        {"a parent switched off twice disables once",
         {{"Middle", false}, {"Root", false}, {"Middle", false}, {"Root", true}},
         {"Leaf.created", "Leaf.enabled", "Leaf.disabled"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        SceneObject& root = Create("Root");
        SceneObject& middle = Create("Middle", &root);
        SceneObject& leaf = Create("Leaf", &middle);
        leaf.AddComponent<Journal>(&journal);
        for (const auto& [name, active] : c.switches)
            (std::string(name) == "Root"     ? root
             : std::string(name) == "Middle" ? middle
                                             : leaf)
                .SetActive(active);
        EXPECT_EQ(journal, c.heard);
        EXPECT_EQ(leaf.ActiveInHierarchy(), c.leafActive);
        // The nodes go before the next case builds its own chain; what their destruction writes is
        // cleared at the start of that round.
        SceneObject::DestroyImmediate(&root);
    }
}

namespace {

// Destroys its target at once when it is switched on or off, and notes whether a reference
// to the target reads as empty right after.
class Destroyer : public Component {
public:
    Destroyer(SceneObject* target, bool onEnable, std::vector<std::string>* journal)
        : target(target), onEnable(onEnable), journal(journal) {}
    // Also called when the component is added to an active object, so a destroyer meant for
    // switching on has to be added while its object is off.
    void OnEnabled() override {
        if (onEnable) End();
    }
    void OnDisabled() override {
        if (!onEnable) End();
    }

private:
    void End() {
        Ref<SceneObject> ref(target);
        if (!ref) return;
        // The life calls of the destroyed nodes run inside this call, so they stand before "target
        // gone" in the journal.
        SceneObject::DestroyImmediate(target);
        journal->push_back(ref ? "target still referenced" : "target gone");
    }
    SceneObject* target;
    bool onEnable;
    std::vector<std::string>* journal;
};

}  // namespace

// A life call may destroy the object being switched, a sibling the walk has not reached
// yet, or the node whose children are being walked; the walk goes on with what is left,
// never switches on what was destroyed, and the destroyed nodes read as gone at once.
TEST_F(SceneObjectTest, ObjectsDestroyedDuringASwitchAreSkippedAndReadAsGone) {
    struct Case {
        const char* name;
        const char* target;  // of the destroyer on A
        bool onEnable;
        std::vector<std::string> heard;
    };
    // When A ends its own object, it is not disabled a second time, and the walk still goes on to
    // B. When A destroys B while switching off, B is disabled by its destruction and not again by
    // the walk. When the parent goes during switching on, A was already enabled and so hears
    // "disabled" first, while B had not been reached and hears only "destroyed".
    const std::vector<Case> cases = {
        {"its own object, switching off",
         "A",
         false,
         {"A.disabled", "A.destroyed", "target gone", "B.disabled"}},
        {"a later sibling, switching off",
         "B",
         false,
         {"A.disabled", "B.disabled", "B.destroyed", "target gone"}},
        {"the parent, switching on",
         "Parent",
         true,
         {"A.enabled", "A.disabled", "A.destroyed", "B.destroyed", "target gone"}},
        {"a later sibling, switching on", "B", true, {"A.enabled", "B.destroyed", "target gone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& parent = Create("Parent");
        SceneObject& a = Create("A", &parent);
        SceneObject& b = Create("B", &parent);
        a.AddComponent<Journal>(&journal);
        b.AddComponent<Journal>(&journal);
        SceneObject* target = std::string(c.target) == "A"   ? &a
                              : std::string(c.target) == "B" ? &b
                                                             : &parent;
        // One case destroys the parent during the switch, after which the plain reference must not
        // be used; this one tells whether there is still something to clean up.
        Ref<SceneObject> parentRef(&parent);
        // Must come before the destroyer is added, or that would act at once on being added and
        // not during the switch under test.
        if (c.onEnable) parent.SetActive(false);
        // Journal first, so that A's journal hears the switch before the destroyer acts.
        a.AddComponent<Destroyer>(target, c.onEnable, &journal);
        // Drops the created, enabled and disabled calls of the setup, so that the list holds what
        // the one switch below causes.
        journal.clear();
        parent.SetActive(c.onEnable);
        EXPECT_EQ(journal, c.heard);
        if (parentRef) SceneObject::DestroyImmediate(&parent);
        journal.clear();
    }
}
