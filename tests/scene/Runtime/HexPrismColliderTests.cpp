// The hexagonal prism collider's ray test: its flat-topped shape (corners east and west,
// edges north and south), the object's placement, and rays that start inside, stop short
// or meet a shape squashed to nothing.
#include <cmath>
#include <optional>

#include "Runtime/Physics/HexPrismCollider.h"
#include "support/SceneTest.h"

using namespace Runtime;

namespace {

class HexPrismColliderTest : public SceneTest {};

// A ray straight down onto the ground point (x, z) from 5 units up.
Ray Down(float x, float z) { return {{x, 5, z}, {0, -1, 0}}; }

TEST_F(HexPrismColliderTest, RaysMeetTheShapeOfABoardCell) {
    struct Case {
        const char* what;
        Ray ray;
        float maxDistance;
        std::optional<float> distance;
    };
    const float apothem = 0.5f * 0.8660254f;
    const Case cases[] = {
        {"down onto the middle", Down(0, 0), 10, 4.9f},
        {"down just inside the east corner", Down(0.49f, 0), 10, 4.9f},
        {"down just past the east corner", Down(0.51f, 0), 10, std::nullopt},
        {"down just inside the north edge", Down(0, apothem - 0.01f), 10, 4.9f},
        {"down just past the north edge", Down(0, apothem + 0.01f), 10, std::nullopt},
        {"down beside the north-east corner", Down(0.45f, 0.3f), 10, std::nullopt},
        {"sideways into the west face", {{-3, 0.05f, 0}, {1, 0, 0}}, 10, 2.5f},
        {"stopping short", Down(0, 0), 4, std::nullopt},
        {"from inside", {{0, 0.05f, 0}, {0, 1, 0}}, 10, 0.0f},
        {"away from it", {{0, 1, 0}, {0, 1, 0}}, 10, std::nullopt},
    };
    SceneObject& cell = Create("Cell");
    cell.AddComponent<HexPrismCollider>();  // radius 0.5, from 0 to 0.1
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<float> hit = cell.GetComponent<HexPrismCollider>()->Raycast(
            {c.ray.origin, glm::normalize(c.ray.direction)}, c.maxDistance);
        ASSERT_EQ(hit.has_value(), c.distance.has_value());
        if (hit) {
            EXPECT_NEAR(*hit, *c.distance, 1e-5f);
        }
    }
}

TEST_F(HexPrismColliderTest, TheObjectsPlacementPlacesTheShape) {
    SceneObject& cell = Create("Cell");
    auto& shape = cell.AddComponent<HexPrismCollider>();
    cell.SetPosition({3, 1, -2});
    EXPECT_NEAR(*shape.Raycast(Down(3, -2), 10), 3.9f, 1e-5f);
    EXPECT_FALSE(shape.Raycast(Down(0, 0), 10));

    cell.SetEulerAngles({0, 30, 0});  // a corner now points north
    EXPECT_TRUE(shape.Raycast(Down(3, -2 + 0.49f), 10));
    EXPECT_FALSE(shape.Raycast(Down(3.49f, -2), 10)) << "and an edge faces east";

    cell.SetEulerAngles({0, 0, 0});
    cell.SetLocalScale({2, 3, 2});
    EXPECT_NEAR(*shape.Raycast(Down(3.9f, -2), 10), 5 - 1.3f, 1e-4f) << "twice as wide, 0.3 high";
    const Bounds bounds = shape.WorldBounds();
    EXPECT_NEAR(bounds.min.x, 2, 1e-5f);
    EXPECT_NEAR(bounds.max.x, 4, 1e-5f);
    EXPECT_NEAR(bounds.max.y, 1.3f, 1e-5f);

    cell.SetLocalScale({1, 0, 1});
    EXPECT_FALSE(shape.Raycast(Down(3, -2), 10)) << "squashed flat, there is nothing to hit";
}

}  // namespace
