// The instances of one frame, grouped by mesh and material so that each group is one
// instanced draw: Begin() empties the groups (keeping their memory), Add() files model
// matrices under their mesh and material, Upload() writes every group into one stream
// buffer, and each group then knows its place in it. Groups unused for a while are dropped,
// letting their mesh and material go.
//   batches.Begin();  batches.Add(mesh, material, matrix);  batches.Upload(buffer);
//   for (auto& [key, batch] : batches.Groups()) draw(batch);
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Runtime/Core/Math.h"
#include "Runtime/Rendering/Material.h"
#include "Runtime/Rendering/Mesh.h"
#include "glfw_gl/GL.h"

namespace Backends {

struct BatchKey {
    const Runtime::Mesh* mesh;
    const Runtime::Material* material;
    bool operator==(const BatchKey&) const = default;
};

struct BatchKeyHash {
    std::size_t operator()(const BatchKey& key) const {
        return std::hash<const void*>()(key.mesh) * 31 ^ std::hash<const void*>()(key.material);
    }
};

struct InstanceBatch {
    std::shared_ptr<const Runtime::Mesh> mesh;
    std::shared_ptr<Runtime::Material> material;
    std::vector<Runtime::Matrix4> matrices;
    std::size_t offset = 0;  // bytes into the stream buffer, after Upload
    std::uint32_t idleFrames = 0;
};

class InstanceBatches {
public:
    void Begin();
    void Add(const std::shared_ptr<const Runtime::Mesh>& mesh,
             const std::shared_ptr<Runtime::Material>& material, const Runtime::Matrix4& matrix) {
        Add(mesh, material, &matrix, 1);
    }
    void Add(const std::shared_ptr<const Runtime::Mesh>& mesh,
             const std::shared_ptr<Runtime::Material>& material, const Runtime::Matrix4* matrices,
             std::size_t count);
    // Writes every group's matrices into `buffer` (bound to GL_ARRAY_BUFFER on return).
    void Upload(GLuint buffer);
    std::unordered_map<BatchKey, InstanceBatch, BatchKeyHash>& Groups() { return groups; }
    std::size_t InstanceCount() const { return instances; }

private:
    std::unordered_map<BatchKey, InstanceBatch, BatchKeyHash> groups;
    std::vector<Runtime::Matrix4> staging;
    std::size_t instances = 0;
};

}  // namespace Backends
