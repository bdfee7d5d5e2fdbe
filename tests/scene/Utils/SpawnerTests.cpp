/*
 * Checks that a spawner copies its template into the scene and returns the wanted component found
 * on the copy. The fixture gives it a template whose root is turned by 45 degrees and carries a
 * Marker. One test spawns from that template at a point and at a node; the other swaps in a
 * template without a Marker, then none at all.
 */
#include <memory>

#include "Runtime/Core/Errors.h"
#include "Utils/Spawner.h"
#include "support/SceneTest.h"

using namespace Runtime;

namespace {

class Marker : public Component {};
class MarkerSpawner : public Utils::Spawner<Marker> {};

}  // namespace

class SpawnerTest : public SceneTest {
protected:
    SpawnerTest() {
        spawner = &Create("Spawner").AddComponent<MarkerSpawner>();
        spawner->Template = std::make_shared<ObjectTemplate>("Marker", [](SceneObject& root) {
            root.SetLocalEulerAngles({0, 45, 0});
            root.AddComponent<Marker>();
        });
    }
    MarkerSpawner* spawner = nullptr;
};

TEST_F(SpawnerTest, SpawnsAtAPositionOrAtANodeWithoutRotation) {
    Marker& atPoint = spawner->SpawnObject(Vector3(1, 0, 2));
    EXPECT_EQ(atPoint.Owner().Name(), "Marker(Clone)");
    EXPECT_EQ(atPoint.Owner().Parent(), nullptr);
    EXPECT_EQ(atPoint.Owner().Position(), Vector3(1, 0, 2));
    // The template's root is turned 45 degrees about y, so the identity here shows that spawning
    // at a point replaces that rotation.
    EXPECT_EQ(atPoint.Owner().Rotation(), Quaternion(1, 0, 0, 0));

    SceneObject& holder = Create("Holder");
    holder.SetPosition({4, 0, 0});
    holder.SetEulerAngles({0, 90, 0});
    SceneObject& target = Create("Target", &holder);
    target.SetLocalPosition({0, 0, 3});
    Marker& atNode = spawner->SpawnObject(target);
    // The holder's quarter turn carries the local (0, 0, 3) onto the x axis, so the target stands
    // near (7, 0, 0).
    const Vector3 expected = target.Position();
    EXPECT_NEAR(atNode.Owner().Position().x, expected.x, 1e-5f);
    EXPECT_NEAR(atNode.Owner().Position().z, expected.z, 1e-5f);
    EXPECT_EQ(atNode.Owner().Parent(), nullptr);
}

TEST_F(SpawnerTest, MissingTemplateOrKindIsAnEmptyReferenceAndLeavesNoCopy) {
    spawner->Template = std::make_shared<ObjectTemplate>("Plain", [](SceneObject&) {});
    EXPECT_THROW(spawner->SpawnObject(Vector3(0)), EmptyReferenceError);
    EXPECT_EQ(World::Current().ActiveScene().FindRoot("Plain(Clone)"), nullptr);

    spawner->Template = nullptr;
    EXPECT_THROW(spawner->SpawnObject(Vector3(0)), EmptyReferenceError);
}
