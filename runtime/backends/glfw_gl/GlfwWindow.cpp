/*
 * Opens the GLFW window with its OpenGL context and passes its events on to the runtime. Open
 * creates both and makes the context current; the constructor then hooks up the callbacks, which
 * GLFW runs mainly inside PollInput. Key, mouse and scroll events go to Input, size changes to
 * Screen, and focus, minimising and closing to Application. GLFW's callbacks are plain functions,
 * so those that need the object find it through the window's user pointer. UpdateSize keeps the
 * framebuffer size and scale that OnCursor relies on.
 */
#include "glfw_gl/GlfwWindow.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <cstdio>

#include "Runtime/Platform/Application.h"
#include "Runtime/Platform/Input.h"
#include "Runtime/Platform/Screen.h"

namespace Backends {
namespace {

// GLFW reports failures through a callback, so the text is kept here for Open to add to its error.
std::string lastGlfwError;

void RememberError(int /*code*/, const char* description) {
    lastGlfwError = description ? description : "unknown error";
}

// The runtime's key for a GLFW key, or Key::Count for keys the game does not read.
Runtime::Key KeyFor(int key) {
    using Runtime::Key;
    // Relies on Key::A to Key::Z being consecutive in alphabetical order, as GLFW's are: E is
    // GLFW_KEY_A + 4 and becomes Key::A + 4.
    if (key >= GLFW_KEY_A && key <= GLFW_KEY_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (key - GLFW_KEY_A));
    switch (key) {
        case GLFW_KEY_UP:
            return Key::Up;
        case GLFW_KEY_DOWN:
            return Key::Down;
        case GLFW_KEY_LEFT:
            return Key::Left;
        case GLFW_KEY_RIGHT:
            return Key::Right;
        case GLFW_KEY_SPACE:
            return Key::Space;
        case GLFW_KEY_ENTER:
        case GLFW_KEY_KP_ENTER:
            return Key::Enter;
        case GLFW_KEY_ESCAPE:
            return Key::Escape;
        case GLFW_KEY_TAB:
            return Key::Tab;
        case GLFW_KEY_BACKSPACE:
            return Key::Backspace;
        case GLFW_KEY_EQUAL:
        case GLFW_KEY_KP_ADD:
            return Key::Plus;
        case GLFW_KEY_MINUS:
        case GLFW_KEY_KP_SUBTRACT:
            return Key::Minus;
        case GLFW_KEY_PAGE_UP:
            return Key::PageUp;
        case GLFW_KEY_PAGE_DOWN:
            return Key::PageDown;
        case GLFW_KEY_F11:
            return Key::F11;
        case GLFW_KEY_LEFT_SHIFT:
            return Key::LeftShift;
        case GLFW_KEY_RIGHT_SHIFT:
            return Key::RightShift;
        default:
            return Key::Count;
    }
}

}  // namespace

std::unique_ptr<GlfwWindow> GlfwWindow::Open(std::string& error, bool visible) {
    // Set before glfwInit, which GLFW allows, so that a failing initialisation also leaves its
    // reason.
    glfwSetErrorCallback(RememberError);
    if (!glfwInit()) {
        error = "Cannot open a window: " + lastGlfwError;
        return nullptr;
    }
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    // macOS grants a core context of 3.2 or later only when it is forward compatible.
    glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
#ifdef GLFW_SCALE_TO_MONITOR  // the web's GLFW sizes the canvas itself
    glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
#endif
    glfwWindowHint(GLFW_VISIBLE, visible ? GLFW_TRUE : GLFW_FALSE);
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    glfwWindowHint(GLFW_STENCIL_BITS, 8);
    GLFWwindow* handle =
        glfwCreateWindow(DefaultWidth, DefaultHeight, "Hexscape", nullptr, nullptr);
    if (!handle) {
        error = "Cannot open a window with OpenGL 3.3: " + lastGlfwError;
        // No GlfwWindow exists yet whose destructor would shut GLFW down.
        glfwTerminate();
        return nullptr;
    }
    glfwMakeContextCurrent(handle);
    return std::unique_ptr<GlfwWindow>(new GlfwWindow(handle));
}

GlfwWindow::GlfwWindow(GLFWwindow* handle) : handle(handle) {
    // Comes before the callbacks, since Of dereferences this pointer without a check.
    glfwSetWindowUserPointer(handle, this);
    glfwSetKeyCallback(handle, OnKey);
    glfwSetMouseButtonCallback(handle, OnMouseButton);
    glfwSetCursorPosCallback(handle, OnCursor);
    glfwSetScrollCallback(handle, OnScroll);
    glfwSetFramebufferSizeCallback(handle, OnFramebufferSize);
    glfwSetWindowFocusCallback(handle, OnFocus);
    glfwSetWindowIconifyCallback(handle, OnIconify);
    glfwSetWindowCloseCallback(handle, OnClose);
    glfwGetWindowPos(handle, &windowedX, &windowedY);
    // The size callback reports changes only, so the first size is read here.
    UpdateSize();
}

GlfwWindow::~GlfwWindow() {
    glfwDestroyWindow(handle);
    glfwTerminate();
}

GlfwWindow& GlfwWindow::Of(GLFWwindow* handle) {
    return *static_cast<GlfwWindow*>(glfwGetWindowUserPointer(handle));
}

void GlfwWindow::UpdateSize() {
    int width = 0, height = 0, windowWidth = 0, windowHeight = 0;
    glfwGetFramebufferSize(handle, &width, &height);
    glfwGetWindowSize(handle, &windowWidth, &windowHeight);
    // A minimised window has no size; the last one stays.
    if (width <= 0 || height <= 0) return;
    framebufferWidth = width;
    framebufferHeight = height;
    // Framebuffer pixels per window unit: a 2560 pixel framebuffer in a window 1280 wide gives 2.
    contentScale =
        windowWidth > 0 ? static_cast<float>(width) / static_cast<float>(windowWidth) : 1;
    Runtime::Screen::SetSize(width, height);
}

void GlfwWindow::PollInput() { glfwPollEvents(); }

void GlfwWindow::Present() { glfwSwapBuffers(handle); }

// Acts on the context current on the calling thread, not on `handle`.
void GlfwWindow::SetVsync(bool on) { glfwSwapInterval(on ? 1 : 0); }

int GlfwWindow::RefreshRate() const {
    GLFWmonitor* monitor = glfwGetWindowMonitor(handle);
    // A windowed window belongs to no monitor, so the primary one's rate stands in, and 60 when no
    // rate is known.
    if (!monitor) monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    return mode && mode->refreshRate > 0 ? mode->refreshRate : 60;
}

bool GlfwWindow::IsMinimised() const {
    return glfwGetWindowAttrib(handle, GLFW_ICONIFIED) == GLFW_TRUE;
}

void GlfwWindow::ToggleFullscreen() {
    if (fullscreen) {
        glfwSetWindowMonitor(handle, nullptr, windowedX, windowedY, windowedWidth, windowedHeight,
                             GLFW_DONT_CARE);
        fullscreen = false;
    } else {
        GLFWmonitor* monitor = glfwGetPrimaryMonitor();
        const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
        // Without a monitor or video mode the window stays as it is, and `fullscreen` stays false.
        if (!mode) return;
        // Saved before the switch, after which GLFW would report the fullscreen position and size;
        // leaving fullscreen restores these.
        glfwGetWindowPos(handle, &windowedX, &windowedY);
        glfwGetWindowSize(handle, &windowedWidth, &windowedHeight);
        glfwSetWindowMonitor(handle, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
        fullscreen = true;
    }
    UpdateSize();
}

void GlfwWindow::OnKey(GLFWwindow* handle, int key, int, int action, int) {
    // Held keys repeat at the system's pace; Input hears only the press and the release.
    if (action == GLFW_REPEAT) return;
    const bool down = action == GLFW_PRESS;
    // F11 toggles here and still reaches Input below as an ordinary key.
    if (key == GLFW_KEY_F11 && down) Of(handle).ToggleFullscreen();
    const Runtime::Key mapped = KeyFor(key);
    if (mapped != Runtime::Key::Count) Runtime::Input::SetKey(mapped, down);
}

void GlfwWindow::OnMouseButton(GLFWwindow*, int button, int action, int) {
    // GLFW counts left, right, middle as 0, 1, 2, as Input does.
    Runtime::Input::SetMouseButton(button, action == GLFW_PRESS);
}

// With scale 2 and a framebuffer 1440 high, the cursor at (100, 50) becomes (200, 1340).
void GlfwWindow::OnCursor(GLFWwindow* handle, double x, double y) {
    GlfwWindow& window = Of(handle);
    const float scale = window.contentScale;
    // Window coordinates run down from the top left; the game's screen runs up from the
    // bottom left in framebuffer pixels.
    Runtime::Input::SetMousePosition(
        {static_cast<float>(x) * scale,
         static_cast<float>(window.framebufferHeight) - static_cast<float>(y) * scale});
}

void GlfwWindow::OnScroll(GLFWwindow*, double, double y) {
    Runtime::Input::AddScroll(static_cast<float>(y));
}

// The size passed in is ignored because UpdateSize also needs the window's size for the scale.
void GlfwWindow::OnFramebufferSize(GLFWwindow* handle, int, int) { Of(handle).UpdateSize(); }

void GlfwWindow::OnFocus(GLFWwindow*, int focused) {
    Runtime::Application::Focus(focused == GLFW_TRUE);
}

void GlfwWindow::OnIconify(GLFWwindow*, int iconified) {
    Runtime::Application::Pause(iconified == GLFW_TRUE);
}

// Only tells the application; the window itself lives until its destructor runs.
void GlfwWindow::OnClose(GLFWwindow*) { Runtime::Application::Quit(); }

}  // namespace Backends
