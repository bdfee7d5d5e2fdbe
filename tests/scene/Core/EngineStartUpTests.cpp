/*
 * Builds small engine objects in a test world, steps the frames and compares two records: the
 * notes that the systems and entities here write, and the lines the engine logs. Each test authors
 * its objects first and lets Step run the start-up, so systems, entity roots and subscribers can
 * still be set after BuildEngine returns. The notes show the order: every system is added, then
 * each is initialised in turn, and after them the entities are initialised and started. The other
 * tests cover replaced, switched-off, slow and failing systems, a second engine, platform removal
 * and lookups without an engine.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Core/Dependency.h"
#include "Core/EngineBehaviour.h"
#include "Core/Entity.h"
#include "Core/FrameRateSetter.h"
#include "Core/OperationSystemManager.h"
#include "Core/System.h"
#include "support/SceneTest.h"

using namespace Runtime;
using Core::EngineBehaviour;

namespace {

// Points at the notes of the running test's fixture. The systems and entities are created by type
// and have no way to be handed the list, so they write through this pointer; it must be set before
// any of them is added.
std::vector<std::string>* journal = nullptr;
void Note(const std::string& text) { journal->push_back(text); }

struct IAlpha {
    virtual ~IAlpha() = default;
};
// No registered system implements this interface, so a slot or lookup for it can never be filled.
struct IMissing {
    virtual ~IMissing() = default;
};

// Found both by its class and by IAlpha. Its notes carry the owner's name, which tells two systems
// of this class apart.
class AlphaSystem : public Core::System, public IAlpha {
public:
    void OnAdded() override { Note("added alpha on " + Owner().Name()); }
    void Initialize() override { Note("initialize alpha on " + Owner().Name()); }
};

class BetaSystem : public Core::System {
public:
    // Slots that start-up fills between the OnAdded calls and the Initialize calls. Initialize
    // notes whether alpha was filled by then.
    Core::Dependency<IAlpha> alpha{this};
    Core::Dependency<IMissing> missing{this};
    void OnAdded() override { Note("added beta"); }
    void Initialize() override {
        Note(std::string("initialize beta, alpha ") + (alpha ? "set" : "empty"));
    }
};

// Waits two frames in its initialisation.
class SlowSystem : public Core::System {
public:
    // Runs up to the first wait in one frame and needs two more to end, so the engine has to keep
    // the later systems waiting.
    Runtime::Routine InitializeAsync() override {
        Note("slow begins");
        co_await NextFrame();
        co_await NextFrame();
        Note("slow ends");
    }
};

// Looks up a system that is registered after it.
class EagerSystem : public Core::System {
public:
    // OnAdded runs while the systems are still being registered, so a system further down the list
    // can't be found yet.
    void OnAdded() override { GetEngine().Get<BetaSystem>(); }
};

class FailingSystem : public Core::System {
public:
    void Initialize() override { throw InvalidOperationError("No cells available"); }
};

// An entity that notes its two calls, so a test can see that no entity starts before the last one
// is initialised.
class Marker : public Core::Entity {
public:
    void OnInitialize() override { Note("init " + Owner().Name()); }
    void OnStart() override { Note("start " + Owner().Name()); }
};

// Gives each system a child object of its own. The children's order is the registration order, and
// the object's name appears in the log lines.
template <typename T>
T& AddSystem(SceneObject& systems, const std::string& name) {
    return SceneObject::Create(name, &systems).AddComponent<T>();
}

}  // namespace

class EngineStartUpTest : public SceneTest {
protected:
    EngineStartUpTest() { journal = &notes; }
    // This body runs before the members are destroyed, so the world is taken down while notes
    // still exists for journal to point at.
    ~EngineStartUpTest() override { World::Reset(); }

    // An engine object with a systems node whose children carry the given systems.
    EngineBehaviour& BuildEngine(const std::function<void(SceneObject& systems)>& addSystems,
                                 bool withSystemsNode = true) {
        // Holds the life calls back until this function returns. Otherwise the engine would get
        // its first calls as soon as it is added, before its systems node is set.
        auto hold = World::Current().HoldLifeCalls();
        SceneObject& root = Create("Engine");
        auto& engine = root.AddComponent<EngineBehaviour>();
        if (withSystemsNode) {
            SceneObject& systems = Create("Systems", &root);
            addSystems(systems);
            // The node is handed over only after addSystems has filled it. When withSystemsNode is
            // false this is skipped, and the engine has no node at all, which differs from having
            // an empty one.
            engine.SetSystems(&systems);
        }
        return engine;
    }
    std::vector<std::string> InfoLines() const { return log.Texts(); }

    std::vector<std::string> notes;
};

TEST_F(EngineStartUpTest, RegistersInitialisesAndLogsInAuthoredOrder) {
    int raised = 0;
    auto& engine = BuildEngine([&](SceneObject& systems) {
        AddSystem<AlphaSystem>(systems, "A");
        AddSystem<BetaSystem>(systems, "B");
    });
    // Subscribing after BuildEngine is early enough, because the start-up runs in Step.
    engine.OnInitialized.Subscribe([&] { ++raised; });
    Step();
    // Both OnAdded calls come before the first Initialize, and by then beta's slot is already
    // filled.
    EXPECT_EQ(notes,
              (std::vector<std::string>{"added alpha on A", "added beta", "initialize alpha on A",
                                        "initialize beta, alpha set"}));
    EXPECT_EQ(InfoLines(),
              (std::vector<std::string>{"Initializing systems", "Initialized A (AlphaSystem)",
                                        "Initialized B (BetaSystem)", "All systems initialized"}));
    EXPECT_EQ(raised, 1);
    // A lookup by interface and one by class must reach the same object. The cast gives the IAlpha
    // part of the system, so that like addresses are compared.
    EXPECT_EQ(&EngineBehaviour::Get<IAlpha>(),
              static_cast<IAlpha*>(&engine.GetEngine().Get<AlphaSystem>()));
}

TEST_F(EngineStartUpTest, EmptySystemsNodeStillRaisesAndLogs) {
    int raised = 0;
    BuildEngine([](SceneObject&) {}).OnInitialized.Subscribe([&] { ++raised; });
    Step();
    EXPECT_EQ(InfoLines(),
              (std::vector<std::string>{"Initializing systems", "All systems initialized"}));
    EXPECT_EQ(raised, 1);
}

TEST_F(EngineStartUpTest, AbsentSystemsNodeDoesNothing) {
    int raised = 0;
    // The empty function is never called, since no systems node is built; calling it would throw.
    BuildEngine({}, false).OnInitialized.Subscribe([&] { ++raised; });
    Step();
    EXPECT_TRUE(InfoLines().empty());
    EXPECT_EQ(raised, 0);
}

// First still gets its OnAdded before Second takes over its place. Second is the third child but
// stands at index 0, so it is initialised before beta, and First is never initialised.
TEST_F(EngineStartUpTest, SecondSystemOfAClassReplacesTheFirstInItsPlace) {
    auto& engine = BuildEngine([&](SceneObject& systems) {
        AddSystem<AlphaSystem>(systems, "First");
        AddSystem<BetaSystem>(systems, "B");
        AddSystem<AlphaSystem>(systems, "Second");
    });
    Step();
    EXPECT_EQ(notes, (std::vector<std::string>{
                         "added alpha on First", "added beta", "added alpha on Second",
                         "initialize alpha on Second", "initialize beta, alpha set"}));
    const auto systems = engine.GetEngine().Systems();
    ASSERT_EQ(systems.size(), 2u);
    EXPECT_EQ(systems[0]->Owner().Name(), "Second");
}

// Being switched off only skips Initialize and its log line. The system is still registered, gets
// OnAdded, fills beta's slot and is found by TryGet.
TEST_F(EngineStartUpTest, SwitchedOffSystemFillsSlotsButIsNeverInitialised) {
    BuildEngine([&](SceneObject& systems) {
        AddSystem<AlphaSystem>(systems, "A").Owner().SetActive(false);
        AddSystem<BetaSystem>(systems, "B");
    });
    Step();
    EXPECT_EQ(notes, (std::vector<std::string>{"added alpha on A", "added beta",
                                               "initialize beta, alpha set"}));
    EXPECT_FALSE(log.Contains("Initialized A (AlphaSystem)"));
    AlphaSystem* found = nullptr;
    EXPECT_TRUE(EngineBehaviour::TryGet(found));
    EXPECT_EQ(found->Owner().Name(), "A");
}

TEST_F(EngineStartUpTest, UnfillableSlotIsEmptiedAndTryGetReportsFalse) {
    BetaSystem* beta = nullptr;
    struct Other : Core::System, IMissing {};
    Other stray;  // not registered: the slot must be emptied even though it held a value
    BuildEngine([&](SceneObject& systems) {
        beta = &AddSystem<BetaSystem>(systems, "B");
        // Presets the slot to show that start-up writes every slot, clearing those without a
        // matching system, rather than filling only the empty ones.
        beta->missing.Set(&stray);
    });
    Step();
    EXPECT_FALSE(beta->missing);
    EXPECT_EQ(notes.back(), "initialize beta, alpha empty");
    // Starts as a non-null pointer, so the check below proves that a failed TryGet also clears its
    // argument. Get throws for the same missing interface.
    IMissing* none = &stray;
    EXPECT_FALSE(EngineBehaviour::TryGet(none));
    EXPECT_EQ(none, nullptr);
    EXPECT_THROW(EngineBehaviour::Get<IMissing>(), KeyNotFoundError);
}

// The first Step reaches the first wait and the second Step reaches the second. The third ends the
// routine and initialises alpha in the same frame. Alpha's OnAdded isn't held back: it came before
// "slow begins".
TEST_F(EngineStartUpTest, InitialisationSpanningFramesHoldsBackTheNextSystem) {
    BuildEngine([&](SceneObject& systems) {
        AddSystem<SlowSystem>(systems, "Slow");
        AddSystem<AlphaSystem>(systems, "A");
    });
    Step();
    EXPECT_EQ(notes.back(), "slow begins");
    Step();
    EXPECT_EQ(notes.back(), "slow begins");
    Step();
    EXPECT_EQ(notes, (std::vector<std::string>{"added alpha on A", "slow begins", "slow ends",
                                               "initialize alpha on A"}));
    EXPECT_TRUE(log.Contains("All systems initialized"));
}

// One error comes while systems are added and the other while they are initialised. Either way the
// start-up stops: one error line, no closing line, no event and no later Initialize.
TEST_F(EngineStartUpTest, ErrorsEndStartUpAndAreLogged) {
    struct Case {
        std::string name;
        std::function<void(SceneObject&)> add;
        std::string error;
    };
    const std::vector<Case> cases{
        {"lookup in OnAdded of a later system",
         [](SceneObject& s) {
             AddSystem<EagerSystem>(s, "Eager");
             AddSystem<BetaSystem>(s, "B");
         },
         KeyNotFoundError().what()},
        {"Initialize throws",
         [](SceneObject& s) {
             AddSystem<FailingSystem>(s, "Failing");
             AddSystem<AlphaSystem>(s, "A");
         },
         "No cells available"},
    };
    for (const Case& c : cases) {
        // The engine of the previous case must go first, since a second engine removes itself
        // while one is live. The log and notes are cleared so that each case is compared with its
        // own lines only.
        World::Reset();
        log.Clear();
        notes.clear();
        int raised = 0;
        BuildEngine([&](SceneObject& s) { c.add(s); }).OnInitialized.Subscribe([&] { ++raised; });
        Step();
        EXPECT_EQ(log.Errors(), (std::vector<std::string>{c.error})) << c.name;
        EXPECT_FALSE(log.Contains("All systems initialized")) << c.name;
        EXPECT_EQ(raised, 0) << c.name;
        EXPECT_EQ(std::count(notes.begin(), notes.end(), "initialize alpha on A"), 0) << c.name;
    }
}

// Only the direct children of a root are searched. OffChild is taken although it is switched off,
// while OffGrandchild lies one level too deep and Holder has no entity of its own. All init notes
// come before the first start note.
TEST_F(EngineStartUpTest, EntitiesAreFoundOnceAndStartedAfterAllAreInitialised) {
    auto& engine = BuildEngine([](SceneObject&) {});
    SceneObject& root = Create("Panels");
    SceneObject& direct = Create("Direct", &root);
    direct.AddComponent<Marker>();
    SceneObject& offChild = Create("OffChild", &root);
    offChild.AddComponent<Marker>();
    offChild.SetActive(false);
    SceneObject& holder = Create("Holder", &root);
    SceneObject& offGrandchild = Create("OffGrandchild", &holder);
    offGrandchild.AddComponent<Marker>();
    offGrandchild.SetActive(false);
    root.AddComponent<Marker>();  // the root's own components are not taken
    // The root is given after its children are in place, and the engine reads it during Step, once
    // the systems are done.
    engine.SetEntities({&root});
    Step();
    EXPECT_EQ(notes, (std::vector<std::string>{"init Direct", "init OffChild", "start Direct",
                                               "start OffChild"}));
    EXPECT_EQ(InfoLines(), (std::vector<std::string>{
                               "Initializing systems", "All systems initialized",
                               "Initializing entities", "Initialized Direct (Marker)",
                               "Initialized OffChild (Marker)", "All entities initialized"}));
}

TEST_F(EngineStartUpTest, NoEntityRootsGiveNoEntityLines) {
    BuildEngine([](SceneObject&) {}).SetEntities({});
    Step();
    EXPECT_FALSE(log.Contains("Initializing entities"));
    EXPECT_FALSE(log.Contains("All entities initialized"));
}

// The first engine stays the instance. The second removes its whole object, so neither the root
// nor a second start-up line is left after the Step.
TEST_F(EngineStartUpTest, SecondEngineObjectRemovesItselfAndTakesNoPart) {
    auto& first = BuildEngine([&](SceneObject& s) { AddSystem<AlphaSystem>(s, "A"); });
    SceneObject& second = Create("Second engine");
    second.AddComponent<EngineBehaviour>();
    Step();
    EXPECT_EQ(EngineBehaviour::Instance(), &first);
    EXPECT_EQ(World::Current().ActiveScene().FindRoot("Second engine"), nullptr);
    EXPECT_EQ(log.Count("Initializing systems"), 1);
}

TEST_F(EngineStartUpTest, PlatformObjectsAreRemovedBeforeStartUpUnlessThePlatformIsListed) {
    // The same scene runs twice and only the manager's list differs. The tests run on the Headless
    // platform, so without it in the list the PhoneOnly object is removed and its system never
    // initialised.
    for (bool listed : {false, true}) {
        World::Reset();
        log.Clear();
        notes.clear();
        auto& engine = BuildEngine([&](SceneObject& s) { AddSystem<AlphaSystem>(s, "PhoneOnly"); });
        {
            // The manager's lists must be set before its life calls run, because those calls
            // decide on the removal.
            auto hold = World::Current().HoldLifeCalls();
            auto& manager = Create("Platforms").AddComponent<Core::OperationSystemManager>();
            if (listed) manager.operationSystems = {PlatformKind::Android, PlatformKind::Headless};
            manager.destroyableObjects = {&engine.Systems()->Child(0)};
        }
        Step();
        // The platform line comes first in the log, ahead of the engine's own, although the
        // manager was created after the engine.
        EXPECT_EQ(log.Texts().front(), "Current OS platform: Headless");
        EXPECT_EQ(log.Contains("Initialized PhoneOnly (AlphaSystem)"), listed);
    }
}

TEST_F(EngineStartUpTest, FrameRateSetterAsksForNinetyFrames) {
    Create("Rate").AddComponent<Core::FrameRateSetter>();
    Step();
    EXPECT_EQ(Application::TargetFrameRate(), 90);
}

// A system or an entity that asks for the engine when none is live (before the scene has
// one, or after its engine object went) gets the empty-reference error of the lookups.
TEST_F(EngineStartUpTest, AskingForTheEngineWithoutALiveOneIsAnEmptyReference) {
    // Neither object belongs to an engine. GetEngine looks for the live one at each call, so the
    // same system fails here, succeeds once an engine has started, and fails again after that
    // engine is gone.
    auto& system = Create("Orphan system").AddComponent<AlphaSystem>();
    auto& entity = Create("Orphan entity").AddComponent<Marker>();
    EXPECT_THROW(system.GetEngine(), EmptyReferenceError);
    EXPECT_THROW(entity.GetEngine(), EmptyReferenceError);

    EngineBehaviour& engine =
        BuildEngine([](SceneObject& systems) { AddSystem<AlphaSystem>(systems, "A"); });
    Step();
    EXPECT_EQ(&system.GetEngine(), &engine.GetEngine());
    // Destroys at once, so the lookups below fail without another Step.
    SceneObject::DestroyImmediate(&engine.Owner());
    EXPECT_THROW(system.GetEngine(), EmptyReferenceError);
    EXPECT_THROW(entity.GetEngine(), EmptyReferenceError);
}
