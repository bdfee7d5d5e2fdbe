/*
 * Checks a pool that makes switched-off copies of templates in advance and hands them out in turn.
 * The fixture sets up a pool of three birds and one of a single slot; each test calls Initialize()
 * before it obtains or returns copies, except where the engine does so. A fixed pool reuses the
 * oldest copy even if it is still out, while a growing pool reuses only returned copies and
 * otherwise makes more. Spawn counters and child order show which copy was used.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/EngineBehaviour.h"
#include "Runtime/Core/Errors.h"
#include "Utils/IPoolable.h"
#include "Utils/ObjectsPool.h"
#include "support/SceneTest.h"

using namespace Runtime;
using Utils::ObjectsPool;
using Utils::PoolableObject;

namespace {

class Bird : public Component, public Utils::IPoolable {
public:
    int spawns = 0;
    void OnSpawn() override { ++spawns; }
};

// Not an IPoolable, so the pool must also hand out copies that have no spawn method.
class Plain : public Component {};

std::shared_ptr<PoolableObject> MakePoolable(const std::string& name, bool poolable) {
    auto objectTemplate = std::make_shared<ObjectTemplate>(name, [poolable](SceneObject& root) {
        // A place that differs from the origin, so that the tests can see whether the copies keep
        // it.
        root.SetLocalPosition({0, 5, 0});
        if (poolable)
            root.AddComponent<Bird>();
        else
            root.AddComponent<Plain>();
    });
    return std::make_shared<PoolableObject>(name, objectTemplate);
}

}  // namespace

class ObjectsPoolTest : public SceneTest {
protected:
    ObjectsPoolTest() {
        // Moves the root away from the origin, which makes a copy's world place differ from its
        // local one.
        birdsRoot.SetPosition({10, 0, 0});
        // Each entry gives the number of copies, their root and the object that later calls use to
        // select the pool.
        pool.pools = {{3, &birdsRoot, bird}, {1, &slotsRoot, slot}};
    }

    // The pool's copies in the order they are handed out.
    std::vector<SceneObject*> Hand(int count) {
        std::vector<SceneObject*> out;
        for (int i = 0; i < count; ++i) out.push_back(&pool.Obtain(*bird));
        return out;
    }

    std::shared_ptr<PoolableObject> bird = MakePoolable("Bird", true);
    std::shared_ptr<PoolableObject> slot = MakePoolable("Slot", false);
    SceneObject& birdsRoot = Create("Birds");
    SceneObject& slotsRoot = Create("Slots");
    ObjectsPool& pool = Create("Pool").AddComponent<ObjectsPool>();
};

TEST_F(ObjectsPoolTest, InitializeMakesSwitchedOffCopiesUnderTheRootAtTheTemplatesWorldPlace) {
    pool.Initialize();
    ASSERT_EQ(birdsRoot.ChildCount(), 3u);
    ASSERT_EQ(slotsRoot.ChildCount(), 1u);
    for (SceneObject* copy : birdsRoot.Children()) {
        EXPECT_EQ(copy->Name(), "Bird(Clone)");
        EXPECT_FALSE(copy->ActiveSelf());
        // The root is at x = 10, so a copy that kept its local place would be at 10 rather than 0.
        EXPECT_FLOAT_EQ(copy->Position().x, 0);
        EXPECT_FLOAT_EQ(copy->Position().y, 5);
    }
}

TEST_F(ObjectsPoolTest, CopiesAreHandedOutInTurnSwitchedOnAndSpawned) {
    pool.Initialize();
    const std::vector<SceneObject*> handed = Hand(4);
    const std::vector<SceneObject*> copies = birdsRoot.Children();
    // The fourth request wraps round to the first copy, although nobody returned it, and spawns it
    // a second time.
    EXPECT_EQ(handed, (std::vector<SceneObject*>{copies[0], copies[1], copies[2], copies[0]}));
    EXPECT_TRUE(copies[0]->ActiveSelf());
    EXPECT_EQ(copies[0]->GetComponent<Bird>()->spawns, 2);
    EXPECT_EQ(copies[1]->GetComponent<Bird>()->spawns, 1);

    EXPECT_NE(pool.Obtain<Plain>(*slot), nullptr);
    // The typed form returns null when the copy lacks the component; it does not throw.
    EXPECT_EQ(pool.Obtain<Bird>(*slot), nullptr);  // no such component
}

TEST_F(ObjectsPoolTest, ReturnToPoolPutsTheObjectBackOffWithoutChangingTheTurn) {
    pool.Initialize();
    SceneObject& first = pool.Obtain(*bird);
    SceneObject& elsewhere = Create("Flock");
    first.SetParent(&elsewhere);

    pool.ReturnToPool(first, *bird);
    EXPECT_EQ(first.Parent(), &birdsRoot);
    EXPECT_FALSE(first.ActiveSelf());
    const std::vector<SceneObject*> copies = birdsRoot.Children();
    // Returning puts `first` behind its siblings, so the children are now second, third, first.
    // The turn had already moved on to the second copy and continues from there.
    EXPECT_EQ(Hand(3), (std::vector<SceneObject*>{copies[0], copies[1], &first}));
}

TEST_F(ObjectsPoolTest, CallerErrors) {
    auto unknown = MakePoolable("Unknown", false);
    pool.pools.push_back({0, &slotsRoot, MakePoolable("Empty", false)});
    // Copied out of the list, because the push_back() further down may move the entries and
    // invalidate a reference.
    const auto empty = pool.pools.back().poolableObject;
    pool.Initialize();

    EXPECT_THROW(pool.Obtain(*unknown), KeyNotFoundError);
    EXPECT_THROW(pool.ReturnToPool(slotsRoot, *unknown), KeyNotFoundError);
    // The object is known but its pool has size 0, hence a different error from the unknown
    // object.
    EXPECT_THROW(pool.Obtain(*empty), InvalidOperationError);

    pool.pools.push_back({1, &slotsRoot, bird});
    EXPECT_THROW(pool.Initialize(), InvalidOperationError);  // two pools of one object
}

TEST_F(ObjectsPoolTest, DestroyedCopiesLeaveTheTurn) {
    pool.Initialize();
    const std::vector<SceneObject*> copies = birdsRoot.Children();
    SceneObject::DestroyImmediate(copies[0]);
    // `copies[0]` now dangles and is left out; the two remaining copies alternate.
    EXPECT_EQ(Hand(3), (std::vector<SceneObject*>{copies[1], copies[2], copies[1]}));
}

// A growing pool hands a copy out again only once its user gave it back (a copy merely
// switched off is still its user's), and makes another `size` copies rather than take one
// that is in use.
TEST_F(ObjectsPoolTest, AGrowingPoolNeverTakesACopyFromItsUser) {
    pool.pools[0].grows = true;
    pool.Initialize();
    const std::vector<SceneObject*> first = Hand(3);
    pool.ReturnToPool(*first[0], *bird);
    first[1]->SetActive(false);
    // Of the three copies only `first[0]` was returned, so it is the one handed out; `first[1]` is
    // merely switched off.
    EXPECT_EQ(Hand(1), (std::vector<SceneObject*>{first[0]}));

    const std::vector<SceneObject*> more = Hand(2);
    // No copy is free, so three more are made, the pool's size, for a total of 6. Two are handed
    // out, and the last stays off with no spawns.
    ASSERT_EQ(birdsRoot.ChildCount(), 6u);
    const std::vector<SceneObject*> copies = birdsRoot.Children();
    EXPECT_EQ(more, (std::vector<SceneObject*>{copies[3], copies[4]}));
    EXPECT_EQ(copies[0]->GetComponent<Bird>()->spawns, 2);
    EXPECT_EQ(copies[4]->GetComponent<Bird>()->spawns, 1);
    EXPECT_EQ(copies[5]->GetComponent<Bird>()->spawns, 0);
    EXPECT_FALSE(copies[5]->ActiveSelf());
    EXPECT_FLOAT_EQ(copies[5]->Position().y, 5);
}

TEST_F(ObjectsPoolTest, EngineInitialisesThePoolAsASystem) {
    SceneObject* systems = nullptr;
    ObjectsPool* system = nullptr;
    SceneObject* root = nullptr;
    {
        // Keeps life calls back until the pool is filled in and the engine knows its systems; the
        // step below then runs with everything connected.
        auto hold = World::Current().HoldLifeCalls();
        SceneObject& engineObject = Create("Engine");
        auto& engine = engineObject.AddComponent<Core::EngineBehaviour>();
        systems = &Create("Systems", &engineObject);
        root = &Create("Birds");
        system = &Create("ObjectsPool", systems).AddComponent<ObjectsPool>();
        system->pools = {{2, root, bird}};
        engine.SetSystems(systems);
    }
    Step();
    EXPECT_EQ(root->ChildCount(), 2u);
    // The cast gives the address of the interface part, which is what the engine returns.
    EXPECT_EQ(&Core::EngineBehaviour::Get<Utils::IObjectsPool>(),
              static_cast<Utils::IObjectsPool*>(system));
}
