/*
 * Opens a window through GLFW, presents a single cleared frame and tears everything down,
 * returning false when GLFW or the window cannot start.
 */
#include "glfw_gl/BareFrame.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <cstdio>

#include "glfw_gl/GL.h"

namespace Backends {

bool ShowBareFrame() {
    // Set before glfwInit, which GLFW allows, so that a failed initialisation is printed too.
    glfwSetErrorCallback([](int, const char* description) {
        std::fprintf(stderr, "Cannot open a window: %s\n", description);
    });
    if (!glfwInit()) return false;
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    GLFWwindow* window = glfwCreateWindow(1280, 720, "Hexscape", nullptr, nullptr);
    if (!window) {
        glfwTerminate();
        return false;
    }
    glfwMakeContextCurrent(window);
    glClearColor(0.8f, 0.87f, 0.92f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glfwSwapBuffers(window);
    // Blocks until the GL commands issued so far are complete, before the window and its context
    // go.
    glFinish();
    glfwDestroyWindow(window);
    glfwTerminate();
    return true;
}

}  // namespace Backends
