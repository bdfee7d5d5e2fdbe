/*
 * Checks how a singleton component is found, created and replaced, with a small counting class
 * that records its initialisations. An instance can come from the first access or from a component
 * placed in a scene, and both ways must end with one stored instance, initialised once. The stored
 * instance is static and shared by all tests, so the fixture clears it after each. Tests that
 * destroy through Destroy need a Step before the objects are gone.
 */
#include <string>

#include "Core/Singleton.h"
#include "Runtime/Platform/Application.h"
#include "support/SceneTest.h"

using namespace Runtime;

namespace {

class Counter : public Core::Singleton<Counter> {
public:
    void Initialization() override { ++initializations; }
    int initializations = 0;
};

// Compared letter for letter with the logged error, so the wording has to stay the same as in the
// singleton's code.
const std::string duplicateError =
    "Have more that one Counter in scene. But this is Singleton! Check project.";

}  // namespace

class SingletonTest : public SceneTest {
protected:
    // The stored instance would otherwise outlast this test's world and be handed to the next
    // test.
    ~SingletonTest() override { Counter::SetInstance(nullptr); }

    static std::size_t RootsNamed(Scene& scene, const std::string& name) {
        std::size_t count = 0;
        // The comparison adds 1 for each root of that name.
        for (SceneObject* root : scene.Roots()) count += root->Name() == name;
        return count;
    }
};

TEST_F(SingletonTest, FirstAccessCreatesOneSurvivingInstanceInitializedOnce) {
    Counter& counter = Counter::Instance();
    EXPECT_EQ(&Counter::Instance(), &counter);
    EXPECT_EQ(counter.Owner().Name(), "Counter");
    EXPECT_EQ(counter.initializations, 1);
    EXPECT_TRUE(counter.Owner().SurvivesSceneChanges());
    EXPECT_TRUE(Counter::IsAlive());

    // An empty scene is enough: loading it removes the old scene's objects, and the instance must
    // still be there, with one root in the survivor scene.
    World::Current().RegisterScene("Next", [](Scene&) {});
    World::Current().LoadScene("Next");
    EXPECT_EQ(&Counter::Instance(), &counter);
    EXPECT_EQ(RootsNamed(World::Current().SurvivorScene(), "Counter"), 1u);
}

TEST_F(SingletonTest, ComponentPlacedInSceneIsReturnedWithoutCreatingAnything) {
    SceneObject& placed = Create("Tweens");
    Counter& counter = placed.AddComponent<Counter>();
    // Adding the component already stores and initialises it, before any call to Instance.
    EXPECT_EQ(counter.initializations, 1);
    EXPECT_TRUE(placed.SurvivesSceneChanges());

    EXPECT_EQ(&Counter::Instance(), &counter);
    EXPECT_EQ(counter.initializations, 1);
    // A created instance would have a root named "Counter"; the placed one keeps its name
    // "Tweens".
    EXPECT_EQ(RootsNamed(World::Current().SurvivorScene(), "Counter"), 0u);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SingletonTest, SecondComponentIsReportedAndRemovedButItsObjectStays) {
    Counter& first = Create("First").AddComponent<Counter>();
    SceneObject& second = Create("Second");
    second.AddComponent<Counter>();

    EXPECT_EQ(log.Errors(), std::vector<std::string>{duplicateError});
    // Only the component is removed, since its object may carry other things.
    EXPECT_EQ(second.GetComponent<Counter>(), nullptr);
    EXPECT_EQ(World::Current().ActiveScene().FindRoot("Second"), &second);
    EXPECT_EQ(&Counter::Instance(), &first);
}

TEST_F(SingletonTest, TwoUnstoredInstancesAreReportedDestroyedAndReplacedByAFreshOne) {
    // Replacing the stored instance lets two live ones exist side by side.
    Counter& first = Create("First").AddComponent<Counter>();
    // Clearing the stored instance makes the second component pass as the first. Clearing it again
    // leaves two live ones with none stored.
    Counter::SetInstance(nullptr);
    Counter& second = Create("Second").AddComponent<Counter>();
    Counter::SetInstance(nullptr);
    // Refs turn empty when their target is destroyed, so they can be asked after the Step, when
    // the plain references are no longer usable.
    Ref<Counter> firstRef = &first, secondRef = &second;

    Counter& fresh = Counter::Instance();
    // One error for the pair, not one for each.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{duplicateError});
    EXPECT_NE(&fresh, &first);
    EXPECT_NE(&fresh, &second);
    EXPECT_EQ(fresh.Owner().Name(), "Counter");
    EXPECT_EQ(fresh.initializations, 1);

    Step();
    EXPECT_FALSE(firstRef);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(&Counter::Instance(), &fresh);
}

TEST_F(SingletonTest, AfterItsObjectIsDestroyedANewOneIsEstablished) {
    Counter& old = Counter::Instance();
    // Destroy takes effect during the Step, and only then does IsAlive turn false.
    SceneObject::Destroy(&old.Owner());
    Step();
    EXPECT_FALSE(Counter::IsAlive());

    Counter& renewed = Counter::Instance();
    EXPECT_EQ(renewed.initializations, 1);
    EXPECT_TRUE(Counter::IsAlive());
}

// After quitting, IsAlive is false although the instance still exists, so the two answer different
// questions.
TEST_F(SingletonTest, QuittingTheApplicationEndsAliveButKeepsTheInstance) {
    Counter& counter = Counter::Instance();
    Application::Quit();
    EXPECT_FALSE(Counter::IsAlive());
    EXPECT_EQ(&Counter::Instance(), &counter);
}

// Life calls are held back while a scene is built, yet the instance must be ready at once.
// Releasing them must not initialise it a second time.
TEST_F(SingletonTest, FirstAccessWhileASceneIsBuiltInitializesOnce) {
    Counter* counter = nullptr;
    {
        auto hold = World::Current().HoldLifeCalls();
        counter = &Counter::Instance();
        EXPECT_EQ(counter->initializations, 1);
    }
    EXPECT_EQ(counter->initializations, 1);
    EXPECT_EQ(&Counter::Instance(), counter);
    EXPECT_TRUE(log.Errors().empty());
}
