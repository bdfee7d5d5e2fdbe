#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Entities/PendingCells/PendingCellsAnchor.h"
#include "Entities/PendingCells/PendingCellsBehaviour.h"
#include "Entities/PendingCells/PendingCellsView.h"
#include "PointerDriver.h"
#include "Runtime/Platform/Screen.h"
#include "Runtime/Rendering/MeshRenderer.h"
#include "Utils/SceneNodeExtensions.h"
#include "support/HeadlessGameTest.h"
#include "support/TurnScene.h"

namespace {

using Runtime::Material;
using Runtime::MeshRenderer;
using Runtime::SceneObject;

// The turn loop's systems with a strip under an entity root; its tiles' models have a river
// ("Water_Straight") or a lake without one ("Lake"), and grass: the shared material, a
// renderer's own copy of it, or one on a switched-off renderer.
class PendingCellsTest : public TurnScene {
protected:
    PendingCellsTest() {
        water->SetShader("Water");
        grass->SetShader("Grass");
    }

    void Render(SceneObject& model, const std::string& name, const std::shared_ptr<Material>& shown,
                bool enabled = true) {
        auto& renderer = Create(name, &model).AddComponent<MeshRenderer>();
        renderer.materials = {shown};
        renderer.SetEnabled(enabled);
    }
    // A tile whose model shows `waterNode` in water, and grass on "Grass_Shared", on
    // "Grass_Own" (a private copy) and on the switched-off "Grass_Off".
    Template Dressed(const std::string& name, const std::string& waterNode) {
        return Tile(name, All(s.farm), [this, waterNode](SceneObject& root) {
            SceneObject& model = *root.GetComponent<CellBehaviour>()->Model();
            SceneObject& nested = Create("Ground", &model);
            Render(nested, waterNode, water);
            Render(model, "Grass_Shared", grass);
            Render(model, "Grass_Own", grass);
            model.GetComponentsInChildren<MeshRenderer>().back()->OwnMaterial();
            Render(model, "Grass_Off", grass, false);
        });
    }

    void StartStrip() {
        Start([this] {
            SceneObject& root = Create("Strip root");
            SceneObject& node = Create("Strip", &root);
            view = &node.AddComponent<PendingCellsView>();
            view->water = water;
            view->grass = grass;
            strip = &node.AddComponent<PendingCellsBehaviour>();
            engine->SetEntities({&root});
        });
        Step(30);  // the models grow into place
    }

    std::vector<SceneObject*> Models() const { return strip->Owner().Children(); }
    static float X(const SceneObject& model) { return model.LocalPosition().x; }
    static const std::shared_ptr<Material>& Shown(SceneObject& model, const std::string& node) {
        return Utils::SceneNodeExtensions::FindDeepChild(model, node)
            ->GetComponent<MeshRenderer>()
            ->materials.front();
    }
    int PreviewLines() const { return log.Count("Preview cell"); }

    std::shared_ptr<Material> water = std::make_shared<Material>("Water");
    std::shared_ptr<Material> grass = std::make_shared<Material>("Grass");
    PendingCellsView* view = nullptr;
    PendingCellsBehaviour* strip = nullptr;
};

TEST_F(PendingCellsTest, TheStripShowsTheQueueWithTheHeadSetApart) {
    ordinary = {Dressed("River", "Water_Straight")};
    StartStrip();
    const std::vector<SceneObject*> models = Models();
    ASSERT_EQ(models.size(), provider->GetPendingCells().size());
    ASSERT_EQ(models.size(), 2u);
    EXPECT_FLOAT_EQ(X(*models[0]), 0.65f);
    EXPECT_FLOAT_EQ(X(*models[1]), 0.0f);
    for (SceneObject* model : models) {
        EXPECT_EQ(model->Name(), "Model");
        EXPECT_FLOAT_EQ(model->LocalScale().x, 50.0f);
    }
    EXPECT_EQ(PreviewLines(), 2);
    // The tiles the models came from are gone; only the models remain, in the strip.
    EXPECT_TRUE(Runtime::World::Current().FindComponents<CellBehaviour>().empty());

    for (int pop = 0; pop < 3; ++pop) {
        provider->PopCell();
        Step(20);
    }
    EXPECT_EQ(PreviewLines(), 2);
    EXPECT_EQ(Models().size(), 2u);
}

TEST_F(PendingCellsTest, APopSendsTheHeadAwayAndGrowsANewTail) {
    ordinary = {Dressed("River", "Water_Straight")};
    StartStrip();
    SceneObject* oldTail = Models()[1];
    Runtime::Ref<SceneObject> leaving(Models()[0]);

    provider->PopCell();
    ASSERT_EQ(Models().size(), 2u);
    EXPECT_EQ(Models()[0], oldTail);
    SceneObject* newTail = Models()[1];
    EXPECT_EQ(leaving->Parent(), strip->Owner().Parent());
    EXPECT_EQ(Shown(*leaving, "Water_Straight"), water);
    EXPECT_EQ(Shown(*leaving, "Grass_Shared"), grass);

    // The new tail grows with an overshoot while the old one slides to the head's place.
    float largest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        largest = std::max(largest, newTail->LocalScale().x);
    }
    EXPECT_GT(largest, 50.0f);
    EXPECT_NEAR(newTail->LocalScale().x, 50.0f, 1e-3f);
    EXPECT_FLOAT_EQ(X(*oldTail), 0.65f);
    EXPECT_FLOAT_EQ(X(*newTail), 0.0f);

    // The leaving model shrinks on its way 2 units to the right within a second, then goes.
    ASSERT_TRUE(leaving);
    EXPECT_GT(X(*leaving), 0.65f);
    EXPECT_LT(X(*leaving), 2.65f);
    EXPECT_LT(leaving->LocalScale().x, 50.0f);
    float lastX = 0, lastScale = 0;
    int frames = 20;
    for (; leaving && frames < 90; ++frames) {
        lastX = X(*leaving);
        lastScale = leaving->LocalScale().x;
        Step();
    }
    EXPECT_FALSE(leaving);
    EXPECT_LE(frames, 65);  // 1 s and the frames of its sequence
    EXPECT_NEAR(lastX, 2.65f, 1e-3f);
    EXPECT_NEAR(lastScale, 0.0f, 1e-3f);
}

TEST_F(PendingCellsTest, APopDuringTheMovesLetsTheLaterMoveDecide) {
    ordinary = {Dressed("River", "Water_Straight")};
    StartStrip();
    provider->PopCell();
    Step(6);  // 0.1 s: the new tail is growing at the origin, the head still on its way
    SceneObject* middle = Models()[1];
    provider->PopCell();
    EXPECT_EQ(Models()[0], middle);
    Step(30);
    ASSERT_EQ(Models().size(), 2u);
    EXPECT_FLOAT_EQ(X(*Models()[0]), 0.65f);
    EXPECT_FLOAT_EQ(X(*Models()[1]), 0.0f);
    EXPECT_NEAR(Models()[1]->LocalScale().x, 50.0f, 1e-3f);
}

TEST_F(PendingCellsTest, WaitingModelsShowStillWaterAndGrass) {
    ordinary = {Dressed("River", "Water_Straight"), Dressed("Lake", "Lake")};
    StartStrip();
    ASSERT_NE(view->StaticWater(), nullptr);
    ASSERT_NE(view->StaticGrass(), nullptr);
    EXPECT_EQ(view->StaticWater()->GetFloat(PendingCellsView::EnabledProp), 0.0f);
    EXPECT_EQ(view->StaticGrass()->GetFloat(PendingCellsView::EnabledProp), 0.0f);
    EXPECT_EQ(view->StaticGrass()->Shader(), "Grass");
    EXPECT_FALSE(grass->HasFloat(PendingCellsView::EnabledProp));

    struct Case {
        const char* node;
        std::shared_ptr<Material> expected;
    };
    // Fill and pop until both kinds of tile have waited in the strip.
    bool sawRiver = false, sawLake = false;
    for (int pop = 0; pop < 12 && !(sawRiver && sawLake); ++pop) {
        for (SceneObject* model : Models()) {
            const bool river = Utils::SceneNodeExtensions::FindDeepChild(*model, "Lake") == nullptr;
            (river ? sawRiver : sawLake) = true;
            const std::vector<Case> cases{
                {river ? "Water_Straight" : "Lake", river ? view->StaticWater() : water},
                {"Grass_Shared", view->StaticGrass()},
                {"Grass_Own", view->StaticGrass()},
                {"Grass_Off", grass},
            };
            for (const Case& c : cases) EXPECT_EQ(Shown(*model, c.node), c.expected) << c.node;
        }
        provider->PopCell();
        Step(20);
    }
    EXPECT_TRUE(sawRiver);
    EXPECT_TRUE(sawLake);
}

// The authored game scene: after real placements the strip holds one model per tile of the
// queue, and the starting lines were its only "Preview cell" lines.
class PendingCellsGameTest : public HeadlessGameTest {};

TEST_F(PendingCellsGameTest, TheAuthoredStripFollowsTheQueueThroughAGame) {
    App::HeadlessGame& game = Play("Classic", 5);
    ASSERT_EQ(game.Autoplay(5), 5);
    game.Frames(90);
    auto strips = Runtime::World::Current().FindComponents<PendingCellsBehaviour>();
    ASSERT_EQ(strips.size(), 1u);
    const std::size_t queued = Get<ICellsProvider>().GetPendingCells().size();
    EXPECT_GE(queued, 1u);
    EXPECT_EQ(strips[0]->Owner().ChildCount(), queued);
    EXPECT_EQ(log.Count("Preview cell"), static_cast<int>(queued));
    EXPECT_TRUE(log.Errors().empty());
}

// The authored strip keeps to the bottom left of every view: full size on a wide window or a
// phone held sideways, shrunk with the width on a phone held upright, whole on a view without a
// size yet.
TEST_F(PendingCellsGameTest, TheAuthoredStripKeepsToItsCornerOnEveryView) {
    App::HeadlessGame& game = Play("Classic", 5);
    game.Frames(30);
    auto* anchor = Runtime::World::Current().FindComponents<PendingCellsAnchor>().front();
    auto* strip = Runtime::World::Current().FindComponents<PendingCellsBehaviour>().front();
    struct Case {
        int width, height;
        float scale;
    };
    const float upright = 0.5f * 780.0f / 1688.0f;
    const Case cases[] = {{1280, 720, 0.5f},        {1688, 780, 0.5f}, {780, 1688, upright},
                          {600, 800, 0.5f * 0.75f}, {800, 800, 0.5f},  {0, 0, 0.5f}};
    for (const Case& c : cases) {
        Runtime::Screen::SetSize(c.width, c.height);
        game.Frames(2);
        EXPECT_NEAR(anchor->Owner().LocalScale().x, c.scale, 1e-4f) << c.width << "x" << c.height;
        if (c.width == 0) continue;
        for (std::size_t i = 0; i < strip->Owner().ChildCount(); ++i) {
            const Runtime::Vector2 at =
                App::PointerDriver::ScreenPositionOf(strip->Owner().Child(i).Position());
            EXPECT_GT(at.x, 0) << c.width << "x" << c.height;
            EXPECT_LT(at.x, c.width * 0.4f) << c.width << "x" << c.height;
            EXPECT_LT(at.y, c.height * 0.2f) << c.width << "x" << c.height;
        }
    }
    Runtime::Screen::SetSize(1280, 720);
}

}  // namespace
