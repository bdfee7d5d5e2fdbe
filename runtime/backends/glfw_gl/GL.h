// The OpenGL entry points of the window backend: OpenGL 3.3 core on the desktop, the GLES 3.0
// / WebGL2 subset under Emscripten. Backend files include this, never a GL header directly,
// and use only what both have.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#endif
