/*
 * Builds low-poly solids by reducing each shape to convex polygons and handing them to Face. Face
 * applies the current placement and sway settings, picks the winding from a point on the inner
 * side, and appends to the shared vertex and index lists. Place and SwayAbove therefore act only
 * on faces added after them and hold until they are called again. Shape methods work in unplaced
 * coordinates and must leave the placement to Face, or it would be applied twice.
 */
#include "Models/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include "Models/HexLayout.h"
#include "Runtime/Core/Errors.h"

namespace Models {
namespace {

Vector3 Ground(const Vector2& point, float height) { return {point.x, height, point.y}; }

// The mean of the corners, which lies within a convex outline. The list must not be empty, as the
// sum is divided by its size.
Vector2 CentreOf(const std::vector<Vector2>& points) {
    Vector2 sum{0};
    for (const Vector2& point : points) sum += point;
    return sum / static_cast<float>(points.size());
}

// The outline moved inwards by `distance` along every edge (corners mitred).
std::vector<Vector2> Inset(const std::vector<Vector2>& outline, float distance) {
    const Vector2 centre = CentreOf(outline);
    const std::size_t n = outline.size();
    // Picks whichever of the edge's two normals points towards the centre, so the outline may run
    // either way round.
    auto inward = [&](const Vector2& a, const Vector2& b) {
        const Vector2 along = glm::normalize(b - a);
        Vector2 normal{-along.y, along.x};
        if (glm::dot(normal, centre - a) < 0) normal = -normal;
        return normal;
    };
    std::vector<Vector2> inset;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2& previous = outline[(i + n - 1) % n];
        const Vector2& here = outline[i];
        const Vector2& next = outline[(i + 1) % n];
        const Vector2 a = inward(previous, here);
        const Vector2 b = inward(here, next);
        // Moves the corner so that it ends up `distance` from both of its edges. At a square
        // corner the dot product is 0, so 0.01 moves it 0.01 along each normal; flatter corners
        // need a smaller factor, down to half the distance. Opposite normals would make the
        // divisor 0, so the outline must not fold back on itself.
        inset.push_back(here + (a + b) * (distance / (1 + glm::dot(a, b))));
    }
    return inset;
}

}  // namespace

// Replaces the earlier placement instead of adding to it, so Place({0, 0, 0}, 0) returns to the
// starting state.
void MeshBuilder::Place(const Vector3& at, float yawDegrees) {
    offset = at;
    yaw = yawDegrees;
}

void MeshBuilder::SwayAbove(float floor, float height) {
    swayFloor = floor;
    swayHeight = height;
}

// Clockwise with +X east and +Z north: (0, 1) turned by 90 degrees becomes (1, 0).
Vector2 MeshBuilder::Turn(const Vector2& point, float yawDegrees) {
    const float radians = glm::radians(yawDegrees);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {point.x * c + point.y * s, -point.x * s + point.y * c};
}

Vector3 MeshBuilder::Placed(const Vector3& point) const {
    const Vector2 turned = Turn({point.x, point.z}, yaw);
    return Vector3(turned.x, point.y, turned.y) + offset;
}

void MeshBuilder::Face(const std::vector<Vector3>& corners, const Vector3& inside,
                       const Color& color) {
    if (corners.size() < 3)
        throw Runtime::InvalidOperationError("A face needs three corners or more");
    std::vector<Vector3> placed;
    Vector3 centre{0};
    for (const Vector3& corner : corners) {
        placed.push_back(Placed(corner));
        centre += placed.back();
    }
    centre /= static_cast<float>(placed.size());
    // The normal of the largest corner triangle, so that a nearly collapsed corner
    // cannot tip it over.
    Vector3 normal{0};
    for (std::size_t i = 1; i + 1 < placed.size(); ++i) {
        const Vector3 candidate = glm::cross(placed[i] - placed[0], placed[i + 1] - placed[0]);
        if (glm::length(candidate) > glm::length(normal)) normal = candidate;
    }
    if (glm::length(normal) < 1e-9f) return;  // no area: nothing to draw
    normal = glm::normalize(normal);
    // Both points are in placed coordinates here. A normal that points towards the inside means
    // the corners run the wrong way round; reversing all but the first keeps the fan's starting
    // corner and flips every triangle along with the normal.
    if (glm::dot(normal, centre - Placed(inside)) < 0) {
        std::reverse(placed.begin() + 1, placed.end());
        normal = -normal;
    }
    // Taken before this face's vertices go in, so that its indices count from its own first
    // corner.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vector3& position : placed) {
        float sway = 0;
        // The weight follows the placed height: after SwayAbove(0.1, 0.05) a vertex at 0.125 gets
        // 0.5 and one at 0.15 or higher gets 1. The test on swayHeight avoids a division by zero.
        if (swayHeight > 0) sway = std::clamp((position.y - swayFloor) / swayHeight, 0.0f, 1.0f);
        vertices.push_back({position, normal, color, {sway, 0}});
    }
    // A fan from the first corner: four corners give (0, 1, 2) and (0, 2, 3). It covers the
    // polygon correctly because the corners are convex.
    for (std::uint32_t i = 1; i + 1 < placed.size(); ++i) {
        indices.push_back(first);
        indices.push_back(first + i);
        indices.push_back(first + i + 1);
    }
}

void MeshBuilder::Prism(const std::vector<Vector2>& outline, float bottom, float top, float bevel,
                        const Color& color, float topScale) {
    Prism(outline, bottom, top, bevel, color, topScale, color);
}

void MeshBuilder::Prism(const std::vector<Vector2>& outline, float bottom, float top, float bevel,
                        const Color& color, float topScale, const Color& sideColor) {
    const Vector2 centre = CentreOf(outline);
    std::vector<Vector2> rim;
    for (const Vector2& point : outline) rim.push_back(centre + (point - centre) * topScale);
    // Keeps the shoulder from dropping below the bottom: a prism 0.05 high with a bevel of 0.08
    // gets 0.05, which uses up its whole height. std::clamp requires that top is not lower than
    // bottom.
    bevel = std::clamp(bevel, 0.0f, top - bottom);
    // The bevel serves as both the inset and the drop from top to shoulder, which makes a slope of
    // 45 degrees on an untapered prism.
    const std::vector<Vector2> cap = bevel > 0 ? Inset(rim, bevel) : rim;
    const float shoulder = top - bevel;
    const Vector3 inside = Ground(centre, (bottom + top) * 0.5f - 1e-3f);

    std::vector<Vector3> topFace;
    for (const Vector2& point : cap) topFace.push_back(Ground(point, top));
    // The reference point lies a full unit below the bottom, so the top faces upwards even when
    // the prism has no height. No face closes the underside.
    Face(topFace, Ground(centre, bottom - 1), color);
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        if (bevel > 0)
            Face({Ground(rim[i], shoulder), Ground(rim[j], shoulder), Ground(cap[j], top),
                  Ground(cap[i], top)},
                 inside, color);
        if (shoulder > bottom)
            Face({Ground(outline[i], bottom), Ground(outline[j], bottom), Ground(rim[j], shoulder),
                  Ground(rim[i], shoulder)},
                 inside, sideColor);
    }
}

// Two sloping sides meet at the crest and a triangle closes each end; the underside stays open.
// The two points must differ, since their difference is normalised.
void MeshBuilder::Ridge(const Vector2& from, const Vector2& to, float halfWidth, float bottom,
                        float top, const Color& color) {
    const Vector2 along = glm::normalize(to - from);
    const Vector2 side = Vector2(along.y, -along.x) * halfWidth;
    const Vector3 inside = Ground((from + to) * 0.5f, bottom + (top - bottom) * 0.2f);
    const Vector3 crestFrom = Ground(from, top), crestTo = Ground(to, top);
    Face({Ground(from + side, bottom), Ground(to + side, bottom), crestTo, crestFrom}, inside,
         color);
    Face({Ground(from - side, bottom), Ground(to - side, bottom), crestTo, crestFrom}, inside,
         color);
    Face({Ground(from + side, bottom), Ground(from - side, bottom), crestFrom}, inside, color);
    Face({Ground(to + side, bottom), Ground(to - side, bottom), crestTo}, inside, color);
}

// Joins the apex to each pair of neighbouring ring points, the last wrapping round to the first.
// The inside point sits on the axis, so each side faces outwards.
void MeshBuilder::Cone(const Vector3& base, float radius, float height, int sides,
                       const Color& color, float startDegrees) {
    const std::vector<Vector2> ring = RegularOutline({base.x, base.z}, radius, sides, startDegrees);
    const Vector3 apex = base + Vector3(0, height, 0);
    const Vector3 inside = base + Vector3(0, height * 0.3f, 0);
    for (std::size_t i = 0; i < ring.size(); ++i)
        Face({apex, Ground(ring[i], base.y), Ground(ring[(i + 1) % ring.size()], base.y)}, inside,
             color);
}

void MeshBuilder::Band(const std::vector<Vector2>& path, float left, float right, float bottom,
                       float top, const Color& color) {
    if (path.size() < 2) return;
    std::vector<Vector2> lefts;
    std::vector<Vector2> rights;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // An inner point takes its direction from its predecessor to its successor, so the two
        // segments meeting there share the same side points and leave no gap at a bend; an end
        // point uses its only neighbour. The two points compared must differ for the normalisation
        // to work.
        const Vector2 from = path[i == 0 ? 0 : i - 1];
        const Vector2 to = path[i + 1 == path.size() ? i : i + 1];
        const Vector2 along = glm::normalize(to - from);
        const Vector2 side{along.y, -along.x};  // to the right of the walking direction
        lefts.push_back(path[i] + side * left);
        rights.push_back(path[i] + side * right);
    }
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Vector2 middle = (lefts[i] + rights[i] + lefts[i + 1] + rights[i + 1]) * 0.25f;
        const Vector3 inside = Ground(middle, (bottom + top) * 0.5f);
        Face({Ground(lefts[i], top), Ground(rights[i], top), Ground(rights[i + 1], top),
              Ground(lefts[i + 1], top)},
             Ground(middle, bottom - 1), color);
        Face({Ground(lefts[i], bottom), Ground(lefts[i + 1], bottom), Ground(lefts[i + 1], top),
              Ground(lefts[i], top)},
             inside, color);
        Face({Ground(rights[i], bottom), Ground(rights[i + 1], bottom), Ground(rights[i + 1], top),
              Ground(rights[i], top)},
             inside, color);
    }
    // The middle of the neighbouring cross-section lies on the strip's side of the end, so the cap
    // faces away from the strip.
    auto cap = [&](std::size_t i, std::size_t next) {
        const Vector2 middle = (lefts[next] + rights[next]) * 0.5f;
        Face({Ground(lefts[i], bottom), Ground(rights[i], bottom), Ground(rights[i], top),
              Ground(lefts[i], top)},
             Ground(middle, (bottom + top) * 0.5f), color);
    };
    cap(0, 1);
    cap(path.size() - 1, path.size() - 2);
}

// The roof is laid out about the origin with its ridge along x at z = 0, then turned by its own
// yaw and moved to `centre`; the builder's placement comes on top of that in Face. The underside
// is left open.
void MeshBuilder::GableRoof(const Vector2& centre, const Vector2& halfSize, float yawDegrees,
                            float eaves, float ridge, const Color& color) {
    auto at = [&](float x, float z, float y) {
        const Vector2 point = centre + Turn({x, z}, yawDegrees);
        return Ground(point, y);
    };
    const float x = halfSize.x;
    const float z = halfSize.y;
    const Vector3 inside = at(0, 0, eaves + (ridge - eaves) * 0.2f);
    Face({at(-x, -z, eaves), at(x, -z, eaves), at(x, 0, ridge), at(-x, 0, ridge)}, inside, color);
    Face({at(-x, z, eaves), at(x, z, eaves), at(x, 0, ridge), at(-x, 0, ridge)}, inside, color);
    Face({at(x, -z, eaves), at(x, z, eaves), at(x, 0, ridge)}, inside, color);
    Face({at(-x, -z, eaves), at(-x, z, eaves), at(-x, 0, ridge)}, inside, color);
}

void MeshBuilder::HexRing(float inner, float outer, float bottom, float top, const Color& color) {
    auto corner = [](int i, float radius) { return HexLayout::CornerDirection(i) * radius; };
    const float middle = (bottom + top) * 0.5f;
    for (int i = 0; i < 6; ++i) {
        // Corner 6 is a full turn on from corner 0, so the last segment closes the ring without
        // wrapping the index.
        const Vector2 a = corner(i, inner), b = corner(i + 1, inner);
        const Vector2 c = corner(i + 1, outer), d = corner(i, outer);
        const Vector3 inside = Ground((a + b + c + d) * 0.25f, middle);
        Face({Ground(a, top), Ground(b, top), Ground(c, top), Ground(d, top)},
             Ground((a + c) * 0.5f, bottom - 1), color);
        if (top > bottom) {
            Face({Ground(d, bottom), Ground(c, bottom), Ground(c, top), Ground(d, top)}, inside,
                 color);
            Face({Ground(a, bottom), Ground(b, bottom), Ground(b, top), Ground(a, top)}, inside,
                 color);
        }
    }
}

// The first point lies at `startDegrees` clockwise from +Z. Four sides from 0 give north, east,
// south and west, a square standing on its corner; a start of 45 sets its sides along the axes.
std::vector<Vector2> MeshBuilder::RegularOutline(const Vector2& centre, float radius, int sides,
                                                 float startDegrees) {
    std::vector<Vector2> outline;
    for (int i = 0; i < sides; ++i) {
        const float radians =
            glm::radians(startDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(sides));
        outline.push_back(centre + Vector2(std::sin(radians), std::cos(radians)) * radius);
    }
    return outline;
}

std::vector<Vector2> MeshBuilder::Rectangle(const Vector2& centre, const Vector2& halfSize,
                                            float yawDegrees) {
    std::vector<Vector2> outline;
    // The corners go round the rectangle in order, because Prism joins each one to the next. A
    // halfSize of (0.1, 0.2) gives a footprint of 0.2 by 0.4.
    for (const Vector2& corner :
         {Vector2(-halfSize.x, -halfSize.y), Vector2(halfSize.x, -halfSize.y),
          Vector2(halfSize.x, halfSize.y), Vector2(-halfSize.x, halfSize.y)})
        outline.push_back(centre + Turn(corner, yawDegrees));
    return outline;
}

// Leaves the collected geometry in place, so parts added afterwards join it and a second Build
// yields the larger whole.
std::shared_ptr<Runtime::Mesh> MeshBuilder::Build(std::string name) const {
    return std::make_shared<Runtime::Mesh>(std::move(name), vertices, indices);
}

}  // namespace Models
