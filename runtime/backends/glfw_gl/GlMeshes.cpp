/*
 * Copies meshes into GL buffers on first request and hands out the same copy afterwards, filed
 * under the mesh's address. An entry holds its mesh weakly, so the cache keeps no mesh alive and
 * can tell when an address has passed to another one. Upload leaves the instance matrix without a
 * source; PointInstances has to supply it before a draw. Freeing copies needs the GL context
 * current, in the destructor too.
 */
#include "glfw_gl/GlMeshes.h"

#include <cstddef>

namespace Backends {

GlMeshes::~GlMeshes() {
    for (auto& [key, entry] : entries) Free(entry.gpu);
}

// The mesh must not be null. The returned reference holds until its entry is erased, here or in
// Collect; growth of the map does not move it.
const GlMesh& GlMeshes::Get(const std::shared_ptr<const Runtime::Mesh>& mesh) {
    auto found = entries.find(mesh.get());
    // Another mesh at the address of one that is gone gets a fresh copy.
    if (found != entries.end() && found->second.mesh.lock() == mesh) return found->second.gpu;
    if (found != entries.end()) {
        Free(found->second.gpu);
        entries.erase(found);
    }
    return entries.emplace(mesh.get(), Entry{mesh, Upload(*mesh)}).first->second.gpu;
}

void GlMeshes::Collect() {
    for (auto it = entries.begin(); it != entries.end();) {
        if (!it->second.mesh.expired()) {
            ++it;
            continue;
        }
        Free(it->second.gpu);
        it = entries.erase(it);
    }
}

GlMesh GlMeshes::Upload(const Runtime::Mesh& mesh) {
    using Runtime::Vertex;
    GlMesh gpu;
    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(1, &gpu.vertices);
    glGenBuffers(1, &gpu.indices);
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(Vertex)),
                 mesh.Vertices().data(), GL_STATIC_DRAW);
    auto attribute = [](GLuint location, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(Vertex, position));
    attribute(1, 3, offsetof(Vertex, normal));
    attribute(2, 4, offsetof(Vertex, color));
    attribute(3, 2, offsetof(Vertex, uv));
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(InstanceLocation + column);
        glVertexAttribDivisor(InstanceLocation + column, 1);
    }
    // The vertex array records the index buffer binding, so this happens while the array is still
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(std::uint32_t)),
                 mesh.Indices().data(), GL_STATIC_DRAW);
    gpu.indexCount = static_cast<GLsizei>(mesh.Indices().size());
    glBindVertexArray(0);
    return gpu;
}

// Matrices lie back to back, one column per location: with 16-byte columns, offset 128 puts column
// 2 at byte 160.
void GlMeshes::PointInstances(GLuint buffer, std::size_t offset) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(
            InstanceLocation + column, 4, GL_FLOAT, GL_FALSE, sizeof(Runtime::Matrix4),
            reinterpret_cast<const void*>(offset + column * sizeof(Runtime::Vector4)));
}

void GlMeshes::Free(GlMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(1, &gpu.vertices);
    glDeleteBuffers(1, &gpu.indices);
}

}  // namespace Backends
