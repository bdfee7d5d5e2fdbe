// A triangle mesh as data: vertices (position, normal, colour, texture coordinate), an index
// list of triangles and the bounds of its positions. A triangle is seen from the side its
// normal faces, where cross(b - a, c - a) points (the renderer does not draw its back); on
// "Grass" and "Water" surfaces texture coordinate x is the vertex's sway weight (0 to 1). Meshes
// are shared read-only by pointer; a backend uploads each once and keeps it as long as the mesh
// lives.
//   auto mesh = std::make_shared<Runtime::Mesh>("Hex Base", vertices, indices);
//   renderer.mesh = mesh;
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Core/Math.h"

namespace Runtime {

struct Vertex {
    Vector3 position{0};
    Vector3 normal{0, 1, 0};
    Color color = Color::White();
    Vector2 uv{0};
};

class Mesh {
public:
    Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    const std::string& Name() const { return name; }
    std::string ToString() const { return name; }
    const std::vector<Vertex>& Vertices() const { return vertices; }
    // Three indices per triangle, each below Vertices().size() (checked at construction).
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    // The smallest box that holds every position (both corners 0 for an empty mesh).
    const Bounds& GetBounds() const { return bounds; }

private:
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
};

}  // namespace Runtime
