// The game in a real window (run under Xvfb): a scripted Classic game through the window
// runner, with screenshots taken by the script and at its end, checked where the board's
// tiles, the free slots and the preview stand on screen, and where only the sky is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "CommandLine.h"
#include "Core/EngineBehaviour.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Cell/EmptyCellBehaviour.h"
#include "Runtime/Platform/Application.h"
#include "Runtime/Rendering/Camera.h"
#include "Runtime/Rendering/RenderSettings.h"
#include "Runtime/Scene/World.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Systems/CellPreviewSystem/ICellPreviewSystem.h"
#include "WindowRunner.h"
#include "support/TemporaryDirectory.h"
#include "window/Picture.h"

namespace {

using Runtime::Vector3;

Vector3 Sky() {
    const Runtime::Color fog = Runtime::RenderSettings::FogColor();
    return Vector3(fog.r, fog.g, fog.b) * 255.0f;
}

Vector3 OnScreen(const Runtime::SceneObject& object) {
    return Runtime::Camera::Main()->WorldToScreenPoint(object.Position());
}

class WindowGameTest : public testing::Test {
protected:
    ~WindowGameTest() override {
        Runtime::World::Reset();
        Runtime::Application::ResetQuit();
    }

    int Play(const std::string& script) {
        const auto file = folder.Path() / "game.script";
        std::ofstream(file) << script;
        App::Options options;
        options.mode = "classic";
        options.seed = 3;
        options.script = file.string();
        options.screenshot = (folder.Path() / "end.png").string();
        options.settings.dataDirectory = folder.Path() / "data";
        options.settings.noTutorial = true;
        return App::RunWindow(options);
    }

    TemporaryDirectory folder;
};

TEST_F(WindowGameTest, ScriptedTurnsShowTheBoardTheFreeSlotsAndThePreview) {
    const std::string mid = (folder.Path() / "mid.png").string();
    ASSERT_EQ(Play("tap 0 1\nhold\nframes 60\nscreenshot " + mid + "\ntap 1 -1\nframes 60\n"), 0);

    const Picture first(mid), last(folder.Path() / "end.png");
    ASSERT_TRUE(first.Loaded());
    ASSERT_TRUE(last.Loaded());
    EXPECT_EQ(last.Width(), 1280);
    EXPECT_EQ(last.Height(), 720);

    // The sky behind the board has the fog's colour.
    EXPECT_LT(glm::distance(last.At(4, 4), Sky()), 3.0f);
    EXPECT_LT(glm::distance(last.At(last.Width() - 5, last.Height() - 5), Sky()), 3.0f);

    // Both placed tiles are drawn, in both screenshots.
    int tiles = 0;
    for (CellBehaviour* cell : Runtime::World::Current().FindComponents<CellBehaviour>()) {
        if (cell->Owner().Name().find("Template") != std::string::npos) continue;
        if (cell->Point() != Data::Point(0, 0) && cell->Point() != Data::Point(0, 1)) continue;
        if (!cell->Owner().IsStatic()) continue;
        ++tiles;
        EXPECT_GT(first.ShareUnlike(OnScreen(cell->Owner()), 6, Sky()), 0.9f) << cell->Point().x;
        EXPECT_GT(last.ShareUnlike(OnScreen(cell->Owner()), 6, Sky()), 0.9f) << cell->Point().x;
    }
    EXPECT_EQ(tiles, 2);

    // The preview stands on the tapped slot.
    auto& preview = Core::EngineBehaviour::Get<ICellPreviewSystem>();
    ASSERT_TRUE(preview.HasPreview());
    const Vector3 previewAt = OnScreen(preview.PreviewCell()->Owner());
    EXPECT_GT(last.ShareUnlike(previewAt, 6, Sky()), 0.9f);
    EXPECT_LT(first.ShareUnlike(previewAt, 6, Sky()), 0.5f) << "no preview before the tap";

    // Every other free slot shows its marker, a pale ring around its point, over the sky
    // (paler than the sky, where the tiles are darker).
    const auto pale = [](const Vector3& pixel) { return pixel.r > Sky().r + 15; };
    int slots = 0;
    for (EmptyCellBehaviour* slot : Core::EngineBehaviour::Get<ICellPlaceSystem>().EmptyCells()) {
        if (!slot->Owner().ActiveInHierarchy()) continue;
        ++slots;
        EXPECT_GT(last.Share(OnScreen(slot->Owner()), 20, pale), 0.03f)
            << slot->Point().x << ", " << slot->Point().y;
    }
    EXPECT_GT(slots, 0);
}

TEST_F(WindowGameTest, AScreenshotThatCannotBeWrittenStopsTheScript) {
    EXPECT_EQ(Play("screenshot " + (folder.Path() / "missing" / "shot.png").string() + "\n"), 1);
}

}  // namespace
