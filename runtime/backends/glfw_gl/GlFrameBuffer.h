// An offscreen picture the renderer draws into and reads back from: a colour texture and,
// when asked for, a depth texture, both resized with the window.
//   frame.Resize(width, height);  glBindFramebuffer(GL_FRAMEBUFFER, frame.Id());
#pragma once

#include "glfw_gl/GL.h"

namespace Backends {

class GlFrameBuffer {
public:
    explicit GlFrameBuffer(bool withDepth) : withDepth(withDepth) {}
    ~GlFrameBuffer() { Free(); }
    GlFrameBuffer(const GlFrameBuffer&) = delete;
    GlFrameBuffer& operator=(const GlFrameBuffer&) = delete;

    // Makes the textures `width` x `height` pixels (nothing to do when they are).
    void Resize(int width, int height);
    GLuint Id() const { return framebuffer; }
    GLuint Color() const { return color; }
    GLuint Depth() const { return depth; }

private:
    void Free();
    bool withDepth;
    int width = 0, height = 0;
    GLuint framebuffer = 0, color = 0, depth = 0;
};

}  // namespace Backends
