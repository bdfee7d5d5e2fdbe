// Collects flat-shaded low-poly geometry and makes a Runtime::Mesh of it. Every face gets its
// own vertices and a normal pointing away from the point it is told is inside, so faces wind
// the same way whatever order the corners come in (cross(b - a, c - a) is the outward normal).
// Texture coordinate x carries the sway weight that the "Grass" and "Water" shaders read
// (0: still, 1: moves the most), set by SwayAbove.
//   Models::MeshBuilder builder;
//   builder.Place({0, 0, 0}, 60);   // the next parts turn one edge clockwise
//   builder.Prism(Models::MeshBuilder::RegularOutline({0, 0}, 0.1f, 6), 0, 0.1f, 0.01f, color);
//   auto mesh = builder.Build("Stone");
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Core/Math.h"
#include "Runtime/Rendering/Mesh.h"

namespace Models {

using Runtime::Color;
using Runtime::Vector2;
using Runtime::Vector3;

class MeshBuilder {
public:
    // Parts added from now on are turned by `yawDegrees` clockwise (seen from above) about
    // the vertical axis through the origin, then moved by `offset`.
    void Place(const Vector3& offset, float yawDegrees);
    // Vertices from `floor` up get a sway weight rising from 0 to 1 over `height`;
    // a height of 0 switches swaying off (the default).
    void SwayAbove(float floor, float height);

    // A convex polygon (three or more corners on one plane) facing away from `inside`.
    void Face(const std::vector<Vector3>& corners, const Vector3& inside, const Color& color);

    // A convex footprint (x, z) raised from `bottom` to `top`, its upper rim cut off by a
    // bevel of `bevel`; `topScale` shrinks the top about the footprint's centre (towers).
    void Prism(const std::vector<Vector2>& outline, float bottom, float top, float bevel,
               const Color& color, float topScale = 1);
    // The same with upright sides of their own colour (a tile's earthy edge).
    void Prism(const std::vector<Vector2>& outline, float bottom, float top, float bevel,
               const Color& color, float topScale, const Color& sideColor);
    // A ridge with a sharp crest from ground point `from` to `to` (a row of wheat, a hedge).
    void Ridge(const Vector2& from, const Vector2& to, float halfWidth, float bottom, float top,
               const Color& color);
    // An upright cone without its base.
    void Cone(const Vector3& base, float radius, float height, int sides, const Color& color,
              float startDegrees = 0);
    // A strip along a path of ground points: across the path from `left` to `right` (negative
    // is to the left of the walking direction), from `bottom` to `top`.
    void Band(const std::vector<Vector2>& path, float left, float right, float bottom, float top,
              const Color& color);
    // A gabled roof over a footprint centred at `centre`, `halfSize` along (x, ridge) and
    // across (z) before turning by `yawDegrees`; eaves at `eaves`, ridge at `ridge`.
    void GableRoof(const Vector2& centre, const Vector2& halfSize, float yawDegrees, float eaves,
                   float ridge, const Color& color);
    // A flat hexagonal ring of the board's shape between two centre-to-corner radii.
    void HexRing(float inner, float outer, float bottom, float top, const Color& color);

    static std::vector<Vector2> RegularOutline(const Vector2& centre, float radius, int sides,
                                               float startDegrees = 0);
    static std::vector<Vector2> Rectangle(const Vector2& centre, const Vector2& halfSize,
                                          float yawDegrees);
    // The ground point turned by `yawDegrees` clockwise about the origin.
    static Vector2 Turn(const Vector2& point, float yawDegrees);

    std::size_t VertexCount() const { return vertices.size(); }
    std::shared_ptr<Runtime::Mesh> Build(std::string name) const;

private:
    Vector3 Placed(const Vector3& point) const;

    std::vector<Runtime::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Vector3 offset{0};
    float yaw = 0;
    float swayFloor = 0;
    float swayHeight = 0;
};

}  // namespace Models
