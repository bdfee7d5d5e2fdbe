// The renderers of objects that stay where they are (static tiles), kept in square chunks
// of the ground with their model matrices, sorted into runs of one mesh and material. A
// frame visits only the chunks the camera sees and hands over each run of a chunk in full
// view whole (and of a chunk at the edge of the view, the renderers in it), so the cost of
// a frame follows what is in view, not the size of the board.
//   chunks.Add(renderer, matrix);   chunks.Remove(renderer);
//   chunks.ForEachVisible(frustum, [&](auto& mesh, auto& material, auto* matrices, auto n) {...});
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Runtime/Rendering/MeshRenderer.h"
#include "glfw_gl/Frustum.h"

namespace Backends {

class StaticChunks {
public:
    static constexpr float ChunkSize = 6;

    // The renderer's mesh and first material are taken as they are now.
    void Add(Runtime::MeshRenderer& renderer, const Runtime::Matrix4& matrix);
    void Remove(const Runtime::MeshRenderer& renderer);
    bool Contains(const Runtime::MeshRenderer& renderer) const {
        return locations.contains(&renderer);
    }
    std::size_t Size() const { return locations.size(); }

    template <typename Visit>
    void ForEachVisible(const Frustum& view, Visit visit);

private:
    struct Item {
        Runtime::MeshRenderer* renderer = nullptr;  // null once removed
        std::shared_ptr<const Runtime::Mesh> mesh;
        std::shared_ptr<Runtime::Material> material;
        Runtime::Matrix4 matrix{1};
        Runtime::Bounds bounds;
    };
    struct Run {
        std::size_t first = 0;
        std::size_t count = 0;
    };
    struct Chunk {
        std::vector<Item> items;
        std::vector<Runtime::Matrix4> matrices;  // the items' matrices, in run order
        std::vector<Run> runs;
        Runtime::Bounds bounds;
        bool dirty = false;
    };
    struct Location {
        std::size_t chunk = 0;
        std::size_t item = 0;
    };
    static std::int64_t ChunkKey(const Runtime::Vector3& position);
    void Rebuild(std::size_t index);

    std::vector<Chunk> chunks;
    std::unordered_map<std::int64_t, std::size_t> chunkIndex;
    std::unordered_map<const Runtime::MeshRenderer*, Location> locations;
};

template <typename Visit>
void StaticChunks::ForEachVisible(const Frustum& view, Visit visit) {
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        if (chunks[i].dirty) Rebuild(i);
        const Chunk& chunk = chunks[i];
        const Frustum::Seen seen =
            chunk.runs.empty() ? Frustum::Seen::None : view.Sight(chunk.bounds);
        if (seen == Frustum::Seen::Whole) {
            for (const Run& run : chunk.runs) {
                const Item& item = chunk.items[run.first];
                visit(item.mesh, item.material, chunk.matrices.data() + run.first, run.count);
            }
        } else if (seen == Frustum::Seen::Part) {
            for (std::size_t k = 0; k < chunk.items.size(); ++k)
                if (view.Sees(chunk.items[k].bounds))
                    visit(chunk.items[k].mesh, chunk.items[k].material, &chunk.matrices[k], 1);
        }
    }
}

}  // namespace Backends
