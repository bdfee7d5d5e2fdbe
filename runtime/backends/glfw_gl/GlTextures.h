// The GPU copies of the game's textures, uploaded on first use and kept while the texture
// lives (as GlMeshes does for meshes). Rows are uploaded as they are stored, bottom first.
//   glBindTexture(GL_TEXTURE_2D, textures.Get(texture));
#pragma once

#include <memory>
#include <unordered_map>

#include "Runtime/Rendering/Texture.h"
#include "glfw_gl/GL.h"

namespace Backends {

class GlTextures {
public:
    ~GlTextures();
    GLuint Get(const std::shared_ptr<const Runtime::Texture>& texture);
    void Collect();

private:
    struct Entry {
        std::weak_ptr<const Runtime::Texture> texture;
        GLuint id = 0;
    };
    static GLuint Upload(const Runtime::Texture& texture);
    std::unordered_map<const Runtime::Texture*, Entry> entries;
};

}  // namespace Backends
