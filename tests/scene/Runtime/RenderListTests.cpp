// What the renderer draws comes from the world's lists: renderers, lights, outlines and
// particle effects join when switched on in an active object and leave when switched off,
// deactivated or destroyed, and observers hear every change. Particle bursts live and end
// on game time without touching the game's random draws.
#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <vector>

#include "Runtime/Core/Random.h"
#include "Runtime/Rendering/Light.h"
#include "Runtime/Rendering/MeshRenderer.h"
#include "Runtime/Rendering/Outline.h"
#include "Runtime/Rendering/ParticleEffect.h"
#include "glfw_gl/StaticChunks.h"
#include "support/SceneTest.h"

using namespace Runtime;

namespace {

// Keeps the renderers in the order heard. The list refers to it once it is added, so it has to be
// removed before it goes out of scope.
class Recorder : public EnabledList<MeshRenderer>::Observer {
public:
    void OnAdded(MeshRenderer& renderer) override { added.push_back(&renderer); }
    void OnRemoved(MeshRenderer& renderer) override { removed.push_back(&renderer); }
    std::vector<MeshRenderer*> added, removed;
};

// Looks through the whole list by address, because an index says nothing lasting: a removal moves
// the last renderer into the gap.
bool Listed(const EnabledList<MeshRenderer>& list, const MeshRenderer& renderer) {
    for (std::size_t i = 0; i < list.Size(); ++i)
        if (&list[i] == &renderer) return true;
    return false;
}

}  // namespace

class RenderListTest : public SceneTest {};

TEST_F(RenderListTest, RenderersFollowTheirSwitchesAndTheirObjects) {
    auto& renderers = World::Current().Renderers();
    SceneObject& board = Create("Board");
    auto& a = Create("A", &board).AddComponent<MeshRenderer>();
    auto& b = Create("B", &board).AddComponent<MeshRenderer>();
    auto& c = Create("C", &board).AddComponent<MeshRenderer>();
    EXPECT_EQ(renderers.Size(), 3u);

    // The list goes from a, b, c to c, b here and to b alone after the next switch. It must have
    // noted that c now sits at index 0, or it would take out the wrong renderer.
    a.SetEnabled(false);  // the last one moves into its place
    EXPECT_FALSE(Listed(renderers, a));
    c.SetEnabled(false);  // the moved one leaves from its new place
    EXPECT_EQ(renderers.Size(), 1u);
    EXPECT_TRUE(Listed(renderers, b));

    board.SetActive(false);
    EXPECT_TRUE(renderers.Empty());
    board.SetActive(true);
    // The switch of a is still off after the board comes back, so b and c make the two.
    c.SetEnabled(true);
    EXPECT_EQ(renderers.Size(), 2u);
    SceneObject::Destroy(&c.Owner());
    Step();
    EXPECT_EQ(renderers.Size(), 1u);
    EXPECT_TRUE(Listed(renderers, b));
}

TEST_F(RenderListTest, ObserversHearEveryChangeAndWhatWasListedBefore) {
    auto& early = Create("Early").AddComponent<MeshRenderer>();
    Recorder recorder;
    // An observer that joins late is told of the renderers already listed as if they had just been
    // added, so it needs no first pass of its own.
    World::Current().Renderers().AddObserver(recorder);
    EXPECT_EQ(recorder.added, std::vector<MeshRenderer*>{&early});
    auto& late = Create("Late").AddComponent<MeshRenderer>();
    late.SetEnabled(false);
    late.SetEnabled(false);  // nothing more to hear
    World::Current().Renderers().RemoveObserver(recorder);
    // The recorder has been taken off by now, so early does not appear among the removed.
    early.SetEnabled(false);
    EXPECT_EQ(recorder.added, (std::vector<MeshRenderer*>{&early, &late}));
    EXPECT_EQ(recorder.removed, std::vector<MeshRenderer*>{&late});
}

TEST_F(RenderListTest, LightsOutlinesAndEffectsHaveListsOfTheirOwn) {
    SceneObject& tile = Create("Tile");
    auto& light = tile.AddComponent<Light>();
    auto& outline = tile.AddComponent<Outline>();
    tile.AddComponent<ParticleEffect>().destroyWhenDone = false;
    outline.SetEnabled(false);
    EXPECT_EQ(World::Current().Lights().Size(), 1u);
    EXPECT_EQ(World::Current().Outlines().Size(), 0u);
    EXPECT_EQ(World::Current().ParticleEffects().Size(), 1u);
    tile.SetActive(false);
    EXPECT_TRUE(World::Current().Lights().Empty());
    EXPECT_TRUE(World::Current().ParticleEffects().Empty());
    // A light shines along its object's forward axis.
    tile.SetActive(true);
    // A quarter turn about X tips the forward axis from +Z to straight down, hence the -1.
    tile.SetEulerAngles({90, 0, 0});
    EXPECT_NEAR(light.Direction().y, -1, 1e-5f);
}

TEST_F(RenderListTest, ABurstRisesFadesAndTakesItsObjectWithIt) {
    SceneObject& dust = Create("Dust");
    dust.SetPosition({2, 0, 3});
    dust.SetEulerAngles({-90, 0, 0});  // pointing up
    auto& effect = dust.AddComponent<ParticleEffect>();
    effect.count = 16;
    effect.gravity = 0;
    effect.spread = 10;
    // The first value after this seed is read ahead, then the seed is set again and the burst
    // played. The next value is the same only if the burst took none in between.
    Random::Seed(5);
    const float expected = Random::Value();
    Random::Seed(5);
    Step();
    ASSERT_EQ(effect.Particles().size(), 16u);
    for (const Particle& particle : effect.Particles()) EXPECT_GT(particle.position.y, 0);
    EXPECT_EQ(Random::Value(), expected) << "the burst drew from the game's generator";

    Ref<SceneObject> alive(&dust);
    // A frame is a sixtieth of a second. A lifetime of 1, for example, gives 75 + 2 = 77 frames: a
    // quarter more than the lifetime, and two to make up for rounding down.
    Step(static_cast<int>(effect.lifetime * 1.25f * 60) + 2);
    EXPECT_FALSE(alive);
}

TEST_F(RenderListTest, ABurstWaitsWhileTheGameIsPaused) {
    auto& effect = Create("Dust").AddComponent<ParticleEffect>();
    Step();
    Time::SetTimeScale(0);
    // These 120 frames are two seconds of real time but no game time, so the burst must still have
    // its full count.
    Step(120);
    EXPECT_EQ(effect.Particles().size(), static_cast<std::size_t>(effect.count));
    Time::SetTimeScale(1);
}

TEST_F(RenderListTest, StaticChunksHandOverRunsOfWhatIsInView) {
    // Two opposite corners are enough to give a mesh its extent, and the index list can stay empty
    // because nothing is drawn here.
    auto hex = std::make_shared<Mesh>(
        "Hex", std::vector<Vertex>{{{-0.5f, 0, -0.5f}}, {{0.5f, 0.2f, 0.5f}}},
        std::vector<std::uint32_t>{});
    auto tree =
        std::make_shared<Mesh>("Tree", std::vector<Vertex>{{{-0.1f, 0, -0.1f}}, {{0.1f, 1, 0.1f}}},
                               std::vector<std::uint32_t>{});
    auto grass = std::make_shared<Material>("Grass");
    Backends::StaticChunks chunks;
    std::vector<MeshRenderer*> renderers;
    auto add = [&](const std::shared_ptr<Mesh>& mesh, float x, float z) {
        SceneObject& node = Create("Tile");
        node.SetPosition({x, 0, z});
        auto& renderer = node.AddComponent<MeshRenderer>();
        renderer.mesh = mesh;
        renderer.materials = {grass};
        chunks.Add(renderer, node.LocalToWorld());
        renderers.push_back(&renderer);
    };
    add(hex, 0, 5);
    add(tree, 0.5f, 5);
    add(hex, 1, 5);
    add(hex, 0, -50);  // behind the camera
    EXPECT_EQ(chunks.Size(), 4u);

    // Looks along +Z from a height of 2 and sees from 0.3 to 36 units ahead, so the tiles at z = 5
    // are in view.
    const Backends::Frustum view(glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 0.3f, 36.0f) *
                                 glm::translate(Matrix4(1), Vector3(0, -2, 0)));
    // Tiles that share mesh and material come as one run with a count, although the tree was added
    // between the hexes. Runs are sorted by mesh address, which can differ each time the program
    // runs, so the expected list is sorted the same way.
    auto seen = [&] {
        std::vector<std::pair<const Mesh*, std::size_t>> runs;
        chunks.ForEachVisible(
            view, [&](const auto& mesh, const auto&, const Matrix4*, std::size_t count) {
                runs.emplace_back(mesh.get(), count);
            });
        std::sort(runs.begin(), runs.end());
        return runs;
    };
    auto expected =
        std::vector<std::pair<const Mesh*, std::size_t>>{{hex.get(), 2}, {tree.get(), 1}};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(seen(), expected);

    chunks.Remove(*renderers[0]);
    EXPECT_FALSE(chunks.Contains(*renderers[0]));
    expected = {{hex.get(), 1}, {tree.get(), 1}};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(seen(), expected);
}
