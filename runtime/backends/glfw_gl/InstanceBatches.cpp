#include "glfw_gl/InstanceBatches.h"

namespace Backends {
namespace {

// Frames a group may stay empty before it is dropped.
constexpr std::uint32_t IdleFramesKept = 120;

}  // namespace

void InstanceBatches::Begin() {
    for (auto it = groups.begin(); it != groups.end();) {
        InstanceBatch& batch = it->second;
        batch.idleFrames = batch.matrices.empty() ? batch.idleFrames + 1 : 0;
        batch.matrices.clear();
        it = batch.idleFrames > IdleFramesKept ? groups.erase(it) : std::next(it);
    }
    instances = 0;
}

void InstanceBatches::Add(const std::shared_ptr<const Runtime::Mesh>& mesh,
                          const std::shared_ptr<Runtime::Material>& material,
                          const Runtime::Matrix4* matrices, std::size_t count) {
    auto [found, added] = groups.try_emplace(BatchKey{mesh.get(), material.get()});
    InstanceBatch& batch = found->second;
    if (added) {
        // The group holds its mesh and material, so no other can take their address.
        batch.mesh = mesh;
        batch.material = material;
    }
    batch.matrices.insert(batch.matrices.end(), matrices, matrices + count);
    instances += count;
}

void InstanceBatches::Upload(GLuint buffer) {
    staging.clear();
    for (auto& [key, batch] : groups) {
        batch.offset = staging.size() * sizeof(Runtime::Matrix4);
        staging.insert(staging.end(), batch.matrices.begin(), batch.matrices.end());
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // A fresh store each frame lets the driver keep drawing from the last one meanwhile.
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(staging.size() * sizeof(Runtime::Matrix4)), staging.data(),
                 GL_STREAM_DRAW);
}

}  // namespace Backends
