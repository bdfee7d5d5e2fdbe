/*
 * Builds a framebuffer with a colour texture and an optional depth texture, and replaces them all
 * when the size changes. Resize attaches the new textures and then binds the default framebuffer,
 * so a caller binds Id() afterwards. Ids fetched before a change of size are stale after it,
 * because Free deletes the objects behind them.
 */
#include "glfw_gl/GlFrameBuffer.h"

#include "Runtime/Core/Errors.h"

namespace Backends {
namespace {

GLuint MakeTexture(GLint format, GLenum layout, GLenum type, int width, int height, GLint filter) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, layout, type, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Left bound, the frame's own texture would be read while drawing into the frame.
    glBindTexture(GL_TEXTURE_2D, 0);
    return id;
}

}  // namespace

void GlFrameBuffer::Resize(int w, int h) {
    // The framebuffer test lets the first call through even for 0 x 0, the size the fields start
    // with.
    if (w == width && h == height && framebuffer) return;
    Free();
    width = w;
    height = h;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    color = MakeTexture(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, w, h, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    if (withDepth) {
        // Depth textures are read by nearest pixel only in GLES 3.0.
        depth = MakeTexture(GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, w, h,
                            GL_NEAREST);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Runtime::InvalidOperationError("An offscreen frame of " + std::to_string(w) + "x" +
                                             std::to_string(h) + " pixels cannot be made");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlFrameBuffer::Free() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (color) glDeleteTextures(1, &color);
    if (depth) glDeleteTextures(1, &depth);
    // Zeroed ids let Free run again, from Resize or the destructor, without deleting a name twice.
    framebuffer = color = depth = 0;
}

}  // namespace Backends
