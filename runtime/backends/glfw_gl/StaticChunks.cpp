/*
 * Files each renderer under the chunk that holds the centre of its transformed bounds and puts off
 * the sorting. Add and Remove only mark a chunk dirty; ForEachVisible calls Rebuild on it before
 * reading its runs. `locations` must follow every move of an item, since Remove finds its slot
 * there.
 */
#include "glfw_gl/StaticChunks.h"

#include <algorithm>
#include <cmath>

namespace Backends {

std::int64_t StaticChunks::ChunkKey(const Runtime::Vector3& position) {
    const auto x = static_cast<std::int64_t>(std::floor(position.x / ChunkSize));
    const auto z = static_cast<std::int64_t>(std::floor(position.z / ChunkSize));
    // x fills the high half and z the low; the mask keeps a negative z from flipping x's bits.
    // With chunks of 6, x = -1 floors to -1 and z = 13 to 2.
    return (x << 32) ^ (z & 0xffffffff);
}

void StaticChunks::Add(Runtime::MeshRenderer& renderer, const Runtime::Matrix4& matrix) {
    if (Contains(renderer) || !renderer.mesh || renderer.materials.empty()) return;
    Item item;
    item.renderer = &renderer;
    item.mesh = renderer.mesh;
    item.material = renderer.materials.front();
    item.matrix = matrix;
    item.bounds = Frustum::Transform(item.mesh->GetBounds(), matrix);
    auto [found, added] = chunkIndex.try_emplace(ChunkKey(item.bounds.Center()), chunks.size());
    if (added) chunks.emplace_back();
    Chunk& chunk = chunks[found->second];
    locations[&renderer] = {found->second, chunk.items.size()};
    chunk.items.push_back(std::move(item));
    chunk.dirty = true;
}

void StaticChunks::Remove(const Runtime::MeshRenderer& renderer) {
    auto found = locations.find(&renderer);
    if (found == locations.end()) return;
    Chunk& chunk = chunks[found->second.chunk];
    Item& item = chunk.items[found->second.item];
    // The emptied slot stays until Rebuild, so the indexes of the items after it still hold.
    item.renderer = nullptr;
    item.mesh.reset();
    item.material.reset();
    chunk.dirty = true;
    locations.erase(found);
}

void StaticChunks::Rebuild(std::size_t index) {
    Chunk& chunk = chunks[index];
    std::erase_if(chunk.items, [](const Item& item) { return item.renderer == nullptr; });
    // Address order means nothing in itself; it only brings equal mesh and material pairs
    // together.
    std::sort(chunk.items.begin(), chunk.items.end(), [](const Item& a, const Item& b) {
        return a.mesh.get() != b.mesh.get() ? a.mesh.get() < b.mesh.get()
                                            : a.material.get() < b.material.get();
    });
    chunk.matrices.clear();
    chunk.runs.clear();
    for (std::size_t i = 0; i < chunk.items.size(); ++i) {
        const Item& item = chunk.items[i];
        locations[item.renderer] = {index, i};
        chunk.matrices.push_back(item.matrix);
        // A new run starts where the pair changes: items A, A, B give {0, 2} and {2, 1}.
        if (i == 0 || item.mesh != chunk.items[i - 1].mesh ||
            item.material != chunk.items[i - 1].material)
            chunk.runs.push_back({i, 0});
        ++chunk.runs.back().count;
        if (i == 0) chunk.bounds = item.bounds;
        chunk.bounds.min = glm::min(chunk.bounds.min, item.bounds.min);
        chunk.bounds.max = glm::max(chunk.bounds.max, item.bounds.max);
    }
    chunk.dirty = false;
}

}  // namespace Backends
