// The running application: which platform it runs on, the target frame rate, opening
// addresses, and the pause, focus and quit notices that reach every live component.
//
//   Runtime::Application::SetTargetFrameRate(90);
//   Runtime::Application::Pause(true);   // every component gets OnApplicationPause(true)
#pragma once

#include <memory>
#include <string>

#include "Runtime/Platform/Platform.h"

namespace Runtime {

class Application {
public:
    static Platform& CurrentPlatform();
    static void SetPlatform(std::unique_ptr<Platform> platform);
    static PlatformKind RunningPlatform() { return CurrentPlatform().Kind(); }

    static int TargetFrameRate() { return targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

    static bool OpenUrl(const std::string& url) { return CurrentPlatform().OpenUrl(url); }

    static void Pause(bool paused);
    static void Focus(bool focused);
    // Tells every live component that the application quits; IsQuitting is then true.
    static void Quit();
    static bool IsQuitting() { return quitting; }
    static void ResetQuit() { quitting = false; }

private:
    inline static int targetFrameRate = -1;
    inline static bool quitting = false;
};

}  // namespace Runtime
