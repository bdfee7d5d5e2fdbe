// The GPU copies of the game's meshes: a vertex array per mesh (position, normal, colour and
// texture coordinate at locations 0 to 3, and a per-instance model matrix at 4 to 7 that the
// draw points at its instance data). Each mesh is uploaded on first use and kept while it
// lives; a mesh that is gone frees its copy at the next Collect().
//   const GlMesh* gpu = meshes.Get(mesh);   glBindVertexArray(gpu->vertexArray);
#pragma once

#include <memory>
#include <unordered_map>

#include "Runtime/Rendering/Mesh.h"
#include "glfw_gl/GL.h"

namespace Backends {

struct GlMesh {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
};

class GlMeshes {
public:
    // First location of the per-instance model matrix (four columns).
    static constexpr GLuint InstanceLocation = 4;

    ~GlMeshes();
    const GlMesh& Get(const std::shared_ptr<const Runtime::Mesh>& mesh);
    // Points the instance matrix of the bound vertex array at `offset` bytes into `buffer`.
    static void PointInstances(GLuint buffer, std::size_t offset);
    // Frees the copies of meshes that no longer exist.
    void Collect();

private:
    struct Entry {
        std::weak_ptr<const Runtime::Mesh> mesh;
        GlMesh gpu;
    };
    static GlMesh Upload(const Runtime::Mesh& mesh);
    static void Free(GlMesh& gpu);
    std::unordered_map<const Runtime::Mesh*, Entry> entries;
};

}  // namespace Backends
