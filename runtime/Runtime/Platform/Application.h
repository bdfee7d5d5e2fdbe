// The running application: the seams its backend filled (window and input, renderer, audio
// device, address handler), the target frame rate, and the pause, focus and quit notices
// that reach every live component.
//
//   Runtime::Application::SetTargetFrameRate(90);
//   Runtime::Application::Pause(true);   // every component gets OnApplicationPause(true)
#pragma once

#include <memory>
#include <string>

#include "Runtime/Platform/AddressHandler.h"
#include "Runtime/Platform/AudioDevice.h"
#include "Runtime/Platform/Renderer.h"
#include "Runtime/Platform/Window.h"

namespace Runtime {

class Application {
public:
    // Each seam has a quiet default; installing null puts the default back.
    static Window& CurrentWindow();
    static Renderer& CurrentRenderer();
    static AudioDevice& CurrentAudioDevice();
    static AddressHandler& CurrentAddressHandler();
    static void SetWindow(std::unique_ptr<Window> window);
    static void SetRenderer(std::unique_ptr<Renderer> renderer);
    static void SetAudioDevice(std::unique_ptr<AudioDevice> device);
    static void SetAddressHandler(std::unique_ptr<AddressHandler> handler);

    static PlatformKind RunningPlatform() { return CurrentWindow().Kind(); }

    static int TargetFrameRate() { return targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

    static bool OpenUrl(const std::string& url) { return CurrentAddressHandler().Open(url); }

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
