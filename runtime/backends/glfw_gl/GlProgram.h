// One linked GLSL program of the GL renderer, written once for both targets: the source
// gets "#version 330 core" on the desktop and "#version 300 es" with high precision on the
// web. Compile or link errors are invalid-operation errors carrying the driver's log.
//   GlProgram scene("Scene", vertexSource, fragmentSource);
//   glUseProgram(scene.Id());  glUniform1f(scene.Uniform("u_time"), t);
#pragma once

#include <string>

#include "glfw_gl/GL.h"

namespace Backends {

class GlProgram {
public:
    GlProgram(const std::string& name, const std::string& vertexSource,
              const std::string& fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint Id() const { return id; }
    // Look locations up once, at set-up; -1 for a uniform the program does not use.
    GLint Uniform(const char* name) const { return glGetUniformLocation(id, name); }

private:
    GLuint id = 0;
};

}  // namespace Backends
