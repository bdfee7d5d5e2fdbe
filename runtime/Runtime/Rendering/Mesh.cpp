/*
 * Takes over the given arrays and checks them before the mesh can be used: a partial triangle or
 * an index past the vertices throws. The bounds are then grown over the positions.
 */
#include "Runtime/Rendering/Mesh.h"

#include <algorithm>

#include "Runtime/Core/Errors.h"

namespace Runtime {

Mesh::Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : name(std::move(name)), vertices(std::move(vertices)), indices(std::move(indices)) {
    if (this->indices.size() % 3 != 0)
        throw InvalidOperationError("Mesh " + this->name + " has a partial triangle");
    for (std::uint32_t index : this->indices)
        if (index >= this->vertices.size())
            throw OutOfRangeError("Mesh " + this->name + " refers to a vertex it does not have");
    if (this->vertices.empty()) return;
    // Starting from a real position, not from 0, keeps the origin out of a box that lies away from
    // it.
    bounds.min = bounds.max = this->vertices.front().position;
    for (const Vertex& vertex : this->vertices) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
}

}  // namespace Runtime
