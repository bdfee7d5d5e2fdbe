#include "HeadlessRunner.h"

#include "Runtime/Application.h"
#include "Runtime/FrameLoop.h"
#include "Runtime/World.h"
#include "Scenes/SceneBuilders.h"
#include "headless/HeadlessPlatform.h"

namespace App {

int RunHeadless(const Options& options) {
    Backends::HeadlessPlatform::Install();
    Content::RegisterScenes();
    Runtime::World::Current().LoadScene(options.scene);
    Runtime::FrameLoop::Run(options.frames, 1.0f / 60);
    Runtime::Application::Quit();
    return 0;
}

}  // namespace App
