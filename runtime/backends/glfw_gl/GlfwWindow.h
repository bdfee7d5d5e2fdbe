// The desktop window (and, under Emscripten, the page's canvas): a GLFW window with an OpenGL 3.3
// core context, 1280x720 by default, resizable, titled "Hexscape", with a high-density framebuffer.
// It feeds Runtime::Input (keys, the mouse in framebuffer pixels with the origin at the bottom
// left, buttons, wheel), keeps Runtime::Screen at the framebuffer's size, toggles fullscreen on F11
// and reports focus and minimising as the application's focus and pause notices and closing as its
// quit.
//   auto window = Backends::GlfwWindow::Open(error);   // null without a display
//   window->PollInput();  ...draw...  window->Present();
#pragma once

#include <memory>
#include <string>

#include "Runtime/Platform/Window.h"

struct GLFWwindow;

namespace Backends {

class GlfwWindow : public Runtime::Window {
public:
    static constexpr int DefaultWidth = 1280;
    static constexpr int DefaultHeight = 720;

    // Opens the window and makes its context current; null (with `error` set) when there is
    // no display or no OpenGL 3.3 context. `visible` off keeps it hidden (benchmarks).
    static std::unique_ptr<GlfwWindow> Open(std::string& error, bool visible = true);
    ~GlfwWindow() override;
    GlfwWindow(const GlfwWindow&) = delete;
    GlfwWindow& operator=(const GlfwWindow&) = delete;

#ifdef __EMSCRIPTEN__
    Runtime::PlatformKind Kind() const override { return Runtime::PlatformKind::Web; }
#else
    Runtime::PlatformKind Kind() const override { return Runtime::PlatformKind::LinuxDesktop; }
#endif
    bool HasTouchScreen() const override { return touchScreen; }
    // Set by a platform that knows (the browser's page).
    void SetTouchScreen(bool present) { touchScreen = present; }
    void PollInput() override;

    // Shows what was drawn.
    void Present();
    // Vertical sync on or off (the frame limiter decides).
    void SetVsync(bool on);
    void ToggleFullscreen();
    bool IsFullscreen() const { return fullscreen; }
    bool IsMinimised() const;
    // The monitor's refresh rate, 60 when it is unknown.
    int RefreshRate() const;

    int FramebufferWidth() const { return framebufferWidth; }
    int FramebufferHeight() const { return framebufferHeight; }
    // Framebuffer pixels per window coordinate (2 on a high-density screen).
    float ContentScale() const { return contentScale; }

private:
    explicit GlfwWindow(GLFWwindow* handle);
    void UpdateSize();
    static GlfwWindow& Of(GLFWwindow* handle);
    static void OnKey(GLFWwindow* handle, int key, int scancode, int action, int mods);
    static void OnMouseButton(GLFWwindow* handle, int button, int action, int mods);
    static void OnCursor(GLFWwindow* handle, double x, double y);
    static void OnScroll(GLFWwindow* handle, double x, double y);
    static void OnFramebufferSize(GLFWwindow* handle, int width, int height);
    static void OnFocus(GLFWwindow* handle, int focused);
    static void OnIconify(GLFWwindow* handle, int iconified);
    static void OnClose(GLFWwindow* handle);

    GLFWwindow* handle;
    int framebufferWidth = DefaultWidth;
    int framebufferHeight = DefaultHeight;
    float contentScale = 1;
    bool fullscreen = false;
    bool touchScreen = false;
    int windowedX = 0, windowedY = 0, windowedWidth = DefaultWidth, windowedHeight = DefaultHeight;
};

}  // namespace Backends
