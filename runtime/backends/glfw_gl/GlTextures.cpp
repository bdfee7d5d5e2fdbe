/*
 * Caches one GL texture per live Runtime::Texture: Get uploads on a miss, and Collect frees the
 * copies whose texture has died. Each method, the destructor included, needs the GL context
 * current.
 */
#include "glfw_gl/GlTextures.h"

namespace Backends {

GlTextures::~GlTextures() {
    for (auto& [key, entry] : entries) glDeleteTextures(1, &entry.id);
}

GLuint GlTextures::Get(const std::shared_ptr<const Runtime::Texture>& texture) {
    auto found = entries.find(texture.get());
    // An address alone proves nothing, since a new texture may be allocated where a dead one
    // stood; the weak pointer tells them apart, and the stale copy is replaced below.
    if (found != entries.end() && found->second.texture.lock() == texture) return found->second.id;
    if (found != entries.end()) {
        glDeleteTextures(1, &found->second.id);
        entries.erase(found);
    }
    return entries.emplace(texture.get(), Entry{texture, Upload(*texture)}).first->second.id;
}

void GlTextures::Collect() {
    for (auto it = entries.begin(); it != entries.end();) {
        if (!it->second.texture.expired()) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.id);
        it = entries.erase(it);
    }
}

GLuint GlTextures::Upload(const Runtime::Texture& texture) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture.Pixels().data());
    const GLint filter = texture.Smooth() ? GL_LINEAR : GL_NEAREST;
    // No mipmaps are uploaded, and GL's default minifying filter would need them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

}  // namespace Backends
