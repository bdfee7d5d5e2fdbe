/*
 * Builds a GLSL program from two source strings: each is compiled behind the platform's preamble,
 * then both are linked. A failed step reads the driver's log, deletes the GL object it belongs to
 * and throws, so a constructed GlProgram holds a linked program.
 */
#include "glfw_gl/GlProgram.h"

#include <vector>

#include "Runtime/Core/Errors.h"

namespace Backends {
namespace {

#ifdef __EMSCRIPTEN__
// GLSL wants the version line first, so the sources passed in must not carry one of their own.
constexpr const char* Preamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
constexpr const char* Preamble = "#version 330 core\n";
#endif

GLuint Compile(const std::string& name, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const std::string full = Preamble + source;
    const char* text = full.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zero byte is kept, so an absent log still reads as an empty C string.
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    glDeleteShader(shader);
    throw Runtime::InvalidOperationError("The shader " + name +
                                         (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                                         " does not compile: " + log.data());
}

}  // namespace

GlProgram::GlProgram(const std::string& name, const std::string& vertexSource,
                     const std::string& fragmentSource) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    id = glCreateProgram();
    glAttachShader(id, vertex);
    glAttachShader(id, fragment);
    glLinkProgram(id);
    // Attached shaders are only marked for deletion here; GL drops them together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return;
    GLint length = 0;
    glGetProgramiv(id, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetProgramInfoLog(id, length, nullptr, log.data());
    // The destructor does not run when a constructor throws, so the program is deleted by hand.
    glDeleteProgram(id);
    throw Runtime::InvalidOperationError("The shader " + name + " does not link: " + log.data());
}

GlProgram::~GlProgram() { glDeleteProgram(id); }

}  // namespace Backends
