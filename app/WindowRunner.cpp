/*
 * Plugs a real window into the run that RunGame carries out: RunWindow hands it a WindowDisplay,
 * which installs the platform, steps the frames and captures screenshots. Install has to succeed
 * before RunFrames takes its player's path or Screenshot is called, since both go through the
 * pointer it fills. The display lives on RunWindow's stack, so the platform is uninstalled once
 * RunGame has returned.
 */
#include "WindowRunner.h"

#include "HeadlessGame.h"
#include "HeadlessRunner.h"
#include "Runtime/Platform/Application.h"
#include "Runtime/Scene/FrameLoop.h"
#include "glfw_gl/FrameLimiter.h"
#include "glfw_gl/GlfwPlatform.h"

namespace App {
namespace {

constexpr int MinimisedFrameRate = 10;

class WindowDisplay : public RunDisplay {
public:
    ~WindowDisplay() override { Backends::GlfwPlatform::Uninstall(); }

    bool Install(std::string& error) override {
        std::string reason;
        platform = Backends::GlfwPlatform::Install(reason);
        if (!platform) {
            error = reason +
                    ". The game needs a display: run it under xvfb-run (xvfb-run -a"
                    " ./tools/play.sh) or without a window with --headless";
            return false;
        }
        // Scripted runs go as fast as they can; a player's run sets its own pace.
        platform->Window().SetVsync(false);
        return true;
    }

    void RunFrames(const Options& options) override {
        if (options.framesGiven) {
            Runtime::FrameLoop::Run(options.frames, HeadlessGame::FrameTime);
            return;
        }
        Backends::GlfwWindow& window = platform->Window();
        Backends::FrameLimiter limiter;
        // Matches the state Install left the window in, so SetVsync is called only when the wish
        // changes.
        bool vsync = false;
        while (!Runtime::Application::IsQuitting()) {
            // A minimised window shows nothing: a few frames a second keep it answering.
            const int target =
                window.IsMinimised() ? MinimisedFrameRate : Runtime::Application::TargetFrameRate();
            const bool wantsVsync = !window.IsMinimised() &&
                                    Backends::FrameLimiter::UsesVsync(target, window.RefreshRate());
            if (wantsVsync != vsync) window.SetVsync(vsync = wantsVsync);
            // With vsync on, the limiter gets 0 and the display's refresh sets the pace; otherwise
            // it gets the target, 10 for a minimised window. What Wait returns becomes the step.
            Runtime::FrameLoop::Step(limiter.Wait(vsync ? 0 : target));
        }
    }

    bool CanScreenshot() const override { return true; }
    bool Screenshot(const std::string& path, std::string& error) override {
        return platform->Renderer().Capture(path, error);
    }

private:
    Backends::GlfwPlatform* platform = nullptr;
};

}  // namespace

int RunWindow(const Options& options) {
    WindowDisplay display;
    return RunGame(options, display);
}

}  // namespace App
