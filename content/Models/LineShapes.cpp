#include "Models/LineShapes.h"

#include <cmath>
#include <vector>

#include "Models/HexLayout.h"
#include "Models/Palette.h"

namespace Models {
namespace {

constexpr float Ground = HexLayout::GroundTop;
// Lines start below the ground's bevelled rim, so that they meet their neighbours' ends.
constexpr float Footing = Ground - 0.02f;
constexpr float RiverWidth = 0.15f;
constexpr float BankWidth = 0.035f;
constexpr float BankTop = Ground + 0.03f;
constexpr float RoadWidth = 0.12f;
constexpr float RoadTop = Ground + 0.01f;
// Where a line meets the tile's edge: the edge of the ground's top.
constexpr float EdgeReach = 0.985f;
// A junction of three or more rivers widens into a pool this wide.
constexpr float PoolRadius = 0.15f;

using Path = std::vector<Vector2>;

// The paths of a set of edges: a curve between two edges, else one spoke per edge from the
// edge to `stop` short of the middle.
std::vector<Path> Paths(EdgeMask edges, float stop = 0) {
    const std::vector<int> list = edges.Edges();
    if (list.size() == 2) {
        const Vector2 from = HexLayout::EdgeMidpoint(list[0], EdgeReach);
        const Vector2 to = HexLayout::EdgeMidpoint(list[1], EdgeReach);
        // A quadratic curve with its handle in the middle; a straight line needs no more
        // than its ends and its middle.
        const bool straight = list[1] - list[0] == 3;
        const int segments = straight ? 2 : 10;
        Path path;
        for (int i = 0; i <= segments; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(segments);
            path.push_back(from * (1 - t) * (1 - t) + to * t * t);
        }
        return {path};
    }
    std::vector<Path> spokes;
    for (int edge : list)
        spokes.push_back(
            {HexLayout::EdgeMidpoint(edge, EdgeReach), HexLayout::EdgeDirection(edge) * stop});
    return spokes;
}

// Calls place(point, direction) every `spacing` along a path, starting half a spacing in.
template <typename Place>
void Along(const Path& path, float spacing, Place place) {
    float next = spacing * 0.5f;
    float walked = 0;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Vector2 step = path[i + 1] - path[i];
        const float length = glm::length(step);
        while (next <= walked + length) {
            place(path[i] + step * ((next - walked) / length), step / length);
            next += spacing;
        }
        walked += length;
    }
}

}  // namespace

// High enough that the water's gentle swell never sinks below the ground.
float LineShapes::WaterTop() { return Ground + 0.014f; }

void LineShapes::Water(MeshBuilder& builder, EdgeMask edges) {
    builder.SwayAbove(Footing, WaterTop() - Footing);
    for (const Path& path : Paths(edges))
        builder.Band(path, -RiverWidth / 2, RiverWidth / 2, Footing, WaterTop(), Palette::River);
    if (edges.Count() != 2) {
        const float radius = edges.Count() > 2 ? PoolRadius : RiverWidth / 2;
        builder.Prism(MeshBuilder::RegularOutline({0, 0}, radius, 12), Footing, WaterTop(), 0,
                      Palette::River);
    }
    builder.SwayAbove(0, 0);
}

void LineShapes::Banks(MeshBuilder& builder, EdgeMask edges, float stop) {
    if (stop == 0 && edges.Count() > 2) stop = PoolRadius * 0.85f;
    const float inner = RiverWidth / 2;
    for (const Path& path : Paths(edges, stop)) {
        builder.Band(path, inner, inner + BankWidth, Footing, BankTop, Palette::Bank);
        builder.Band(path, -inner - BankWidth, -inner, Footing, BankTop, Palette::Bank);
    }
}

void LineShapes::Road(MeshBuilder& builder, EdgeMask edges) {
    const std::vector<Path> paths = Paths(edges);
    for (const Path& path : paths)
        builder.Band(path, -RoadWidth / 2, RoadWidth / 2, Footing, RoadTop, Palette::Road);
    if (edges.Count() != 2) {
        const float radius = RoadWidth / 2 * (edges.Count() > 2 ? 1.2f : 1.0f);
        builder.Prism(MeshBuilder::RegularOutline({0, 0}, radius, 12), Footing, RoadTop, 0,
                      Palette::Road);
    }
    // Kerb stones along the sides, taking turns left and right, kept clear of a junction in
    // the middle.
    int count = 0;
    for (const Path& path : paths) {
        Along(path, 0.06f, [&](const Vector2& at, const Vector2& along) {
            if (edges.Count() > 2 && glm::length(at) < RoadWidth * 1.1f) return;
            const Vector2 side{along.y, -along.x};
            const float sign = count % 2 == 0 ? 1.0f : -1.0f;
            const Vector2 stone = at + side * (sign * (RoadWidth / 2 + 0.012f));
            builder.Prism(MeshBuilder::RegularOutline(stone, 0.013f, 4, 37.0f * count++),
                          Ground - 0.004f, Ground + 0.014f, 0, Palette::Stone);
        });
    }
}

}  // namespace Models
