/*
 * Models a tile's base, the single features that stand on it and the rings that mark a position,
 * using MeshBuilder's shapes with fixed measures. Heights start from Top or from
 * AreaShapes::PlotTop(). Water and its solid surroundings have separate methods, so they can go
 * into meshes with different materials. Methods that change the builder's placement or sway set
 * them back to zero at the end, since they would otherwise carry over to later parts.
 */
#include "Models/PieceShapes.h"

#include <cmath>
#include <vector>

#include "Models/AreaShapes.h"
#include "Models/HexLayout.h"
#include "Models/LineShapes.h"
#include "Models/Palette.h"

namespace Models {
namespace {

constexpr float Top = HexLayout::GroundTop;

// Repeats the first point at the end, because Band treats its path as open and would leave out the
// last side.
std::vector<Vector2> Circle(float radius, int sides = 12) {
    std::vector<Vector2> points = MeshBuilder::RegularOutline({0, 0}, radius, sides);
    points.push_back(points.front());
    return points;
}

// A raised ring of ground around still water, with reeds standing in it.
void Shore(MeshBuilder& builder, float radius, float width, float top, int reeds) {
    // The path runs along the middle of the ring, so a radius of 0.17 and a width of 0.03 cover
    // 0.17 to 0.2.
    builder.Band(Circle(radius + width / 2, 14), -width / 2, width / 2, Top - 0.01f, top,
                 Palette::Bank);
    for (int i = 0; i < reeds; ++i) {
        // Steps of 67 degrees spread five reeds unevenly, at 40, 107, 174, 241 and 308.
        const Vector2 at =
            HexLayout::Direction(40.0f + 67.0f * static_cast<float>(i)) * (radius + width * 0.4f);
        builder.Cone({at.x, top - 0.005f, at.y}, 0.012f, 0.07f, 3, Palette::Forest,
                     static_cast<float>(i) * 50);
    }
}

// A thin blade between two radii along the direction `degrees` (clockwise from up) in the
// upright plane z = `z`, both faces drawn.
void Blade(MeshBuilder& builder, float degrees, float from, float to, float halfWidth, float z,
           const Color& color) {
    const float radians = glm::radians(degrees);
    const Vector3 along{std::sin(radians), std::cos(radians), 0};
    const Vector3 side{along.y, -along.x, 0};
    const std::vector<Vector3> corners{along * from - side * halfWidth + Vector3(0, 0, z),
                                       along * from + side * halfWidth + Vector3(0, 0, z),
                                       along * to + side * halfWidth + Vector3(0, 0, z),
                                       along * to - side * halfWidth + Vector3(0, 0, z)};
    // Each face turns away from its reference point, so this one looks towards -Z and the darker
    // one below towards +Z.
    builder.Face(corners, Vector3(0, 0, z + 1), color);
    builder.Face(corners, Vector3(0, 0, z - 1), Palette::Shade(color, 0.85f));
}

}  // namespace

void PieceShapes::Ground(MeshBuilder& builder) {
    std::vector<Vector2> hexagon;
    // Puts the corners at 0.4925 instead of 0.5, which leaves a narrow gap between neighbouring
    // tiles.
    for (int edge = 0; edge < 6; ++edge) hexagon.push_back(HexLayout::Corner(edge, 0.985f));
    builder.Prism(hexagon, 0, Top, 0.022f, Palette::Grass, 1, Palette::BaseSide);
}

void PieceShapes::Bridge(MeshBuilder& builder) {
    // Built along north, then turned onto the road's axis through edges 1 and 4.
    builder.Place({0, 0, 0}, 60);
    const float deck = Top + 0.045f;
    builder.Prism(MeshBuilder::Rectangle({0, 0}, {0.075f, 0.2f}, 0), Top - 0.01f, deck, 0.006f,
                  Palette::Wood);
    for (float side : {-0.07f, 0.07f}) {
        builder.Prism(MeshBuilder::Rectangle({side, 0}, {0.008f, 0.17f}, 0), deck, deck + 0.028f,
                      0.003f, Palette::Shade(Palette::Wood, 0.8f));
        for (float along : {-0.17f, 0.0f, 0.17f})
            builder.Prism(MeshBuilder::Rectangle({side, along}, {0.012f, 0.012f}, 0), deck,
                          deck + 0.04f, 0.003f, Palette::Shade(Palette::Wood, 0.7f));
    }
    // Clears the placement instead of restoring the caller's, so a caller with its own must call
    // Place again.
    builder.Place({0, 0, 0}, 0);
}

void PieceShapes::LakeWater(MeshBuilder& builder) {
    // Sway rises from 0 at the ground to 1 at WaterTop(). The lake's surface lies 0.004 higher and
    // is clamped to 1, while the prism's foot below the ground stays still.
    builder.SwayAbove(Top, LineShapes::WaterTop() - Top);
    builder.Prism(MeshBuilder::RegularOutline({0, 0}, LakeRadius, 18), Top - 0.01f,
                  LineShapes::WaterTop() + 0.004f, 0, Palette::River);
    builder.SwayAbove(0, 0);
}

void PieceShapes::LakeShore(MeshBuilder& builder, EdgeMask dryEdges) {
    constexpr float width = 0.035f;
    for (int edge : dryEdges.Edges()) {
        // The arc of the shore across this edge's wedge, with reeds in its middle.
        const float middle = 60.0f * static_cast<float>(edge);
        std::vector<Vector2> arc;
        // Visits -28, -14, 0, 14 and 28 degrees about the middle. The extra half degree in the
        // limit keeps rounding from dropping the last point.
        for (float degrees = middle - 28; degrees <= middle + 28.5f; degrees += 14)
            arc.push_back(HexLayout::Direction(degrees) * (LakeRadius + width / 2));
        builder.Band(arc, -width / 2, width / 2, Top - 0.01f, Top + 0.032f, Palette::Bank);
        for (float degrees : {middle - 9, middle + 12}) {
            const Vector2 at = HexLayout::Direction(degrees) * (LakeRadius + width * 0.3f);
            builder.Cone({at.x, Top + 0.02f, at.y}, 0.012f, 0.07f, 3, Palette::Forest, degrees);
        }
    }
}

void PieceShapes::Square(MeshBuilder& builder) {
    const float paving = Top + 0.016f;
    builder.Prism(MeshBuilder::RegularOutline({0, 0}, 0.17f, 8, 22.5f), Top - 0.004f, paving,
                  0.006f, Palette::Shade(Palette::Stone, 1.15f));
    // The well in the middle, with a little roof.
    builder.Prism(MeshBuilder::RegularOutline({0, 0}, 0.035f, 8), paving, paving + 0.035f, 0.005f,
                  Palette::Stone);
    // The wall is a solid prism, so the narrower water has to rise 0.002 above it to be seen.
    builder.Prism(MeshBuilder::RegularOutline({0, 0}, 0.024f, 8), paving, paving + 0.037f, 0,
                  Palette::River);
    for (float side : {-0.028f, 0.028f})
        builder.Prism(MeshBuilder::Rectangle({side, 0}, {0.004f, 0.004f}, 0), paving,
                      paving + 0.08f, 0, Palette::Wood);
    // The quarter turn lays the ridge along z, so the 0.03 half-width runs along x, towards the
    // two posts.
    builder.GableRoof({0, 0}, {0.04f, 0.03f}, 90, paving + 0.08f, paving + 0.11f,
                      Palette::HouseRoof);
}

void PieceShapes::Windmill(MeshBuilder& builder) {
    const float base = AreaShapes::PlotTop();
    const float roofBase = base + 0.27f;
    builder.Prism(MeshBuilder::RegularOutline({0, 0}, 0.1f, 8, 22.5f), Top - 0.004f, base + 0.01f,
                  0.006f, Palette::Stone);
    // The tower tapers from a radius of 0.075 to 0.051, so the roof cone's 0.06 overhangs it a
    // little.
    builder.Prism(MeshBuilder::RegularOutline({0, 0}, 0.075f, 8, 22.5f), base, roofBase, 0.005f,
                  Palette::Wall, 0.68f);
    builder.Cone({0, roofBase, 0}, 0.06f, 0.08f, 8, Palette::HouseRoof, 22.5f);
    // The door, facing the sails.
    builder.Prism(MeshBuilder::Rectangle({0, -0.072f}, {0.018f, 0.01f}, 0), base, base + 0.05f, 0,
                  Palette::Wood);
}

// 0.03 below the roof's base. The tower has narrowed to a radius of about 0.053 here, so z =
// -0.065 lies in front of it; a change to the tower's height or taper needs a matching change
// here.
Vector3 PieceShapes::SailsHub() { return {0, AreaShapes::PlotTop() + 0.24f, -0.065f}; }

// Modelled about the origin in the upright x-y plane, so that turning the mesh about z spins the
// sails round their hub.
void PieceShapes::WindmillSails(MeshBuilder& builder) {
    builder.Prism(MeshBuilder::RegularOutline({0, 0}, 0.012f, 6), -0.02f, 0.02f, 0, Palette::Wood);
    for (int i = 0; i < 4; ++i) {
        const float degrees = 90.0f * static_cast<float>(i) + 15.0f;
        Blade(builder, degrees, 0.0f, 0.2f, 0.005f, -0.006f, Palette::Wood);
        // The cloth trails its spar by 4 degrees and lies 0.004 further towards -Z, so the two
        // overlap without sharing a plane.
        Blade(builder, degrees + 4, 0.05f, 0.19f, 0.022f, -0.01f, Palette::Flower);
    }
}

void PieceShapes::Spring(MeshBuilder& builder) {
    // Stones round the end of the stream where it wells up.
    for (int i = 0; i < 7; ++i) {
        // Runs from 90 to 270 degrees, a half ring round the south that stays open towards edge 0.
        // The radii cycle through 0.022, 0.026 and 0.03.
        const float degrees = 90.0f + 30.0f * static_cast<float>(i);
        const Vector2 at = HexLayout::Direction(degrees) * 0.095f;
        builder.Prism(MeshBuilder::RegularOutline(at, 0.022f + 0.004f * static_cast<float>(i % 3),
                                                  5, degrees),
                      Top - 0.005f, Top + 0.03f, 0.009f, Palette::Stone);
    }
}

void PieceShapes::PondWater(MeshBuilder& builder) {
    builder.SwayAbove(Top, LineShapes::WaterTop() - Top);
    // The centre and radius must match those in PondShore, or the bank no longer fits round the
    // water.
    builder.Prism(MeshBuilder::RegularOutline({0.02f, -0.02f}, 0.17f, 12), Top - 0.01f,
                  LineShapes::WaterTop(), 0, Palette::River);
    builder.SwayAbove(0, 0);
}

void PieceShapes::PondShore(MeshBuilder& builder) {
    // Shore draws about the origin, so the placement moves it to the pond's centre.
    builder.Place({0.02f, 0, -0.02f}, 0);
    Shore(builder, 0.17f, 0.03f, Top + 0.03f, 5);
    builder.Place({0, 0, 0}, 0);
}

void PieceShapes::FreeSlot(MeshBuilder& builder) {
    // Spans 0.39 to 0.45, within the cell, and lies just above the table.
    builder.HexRing(HexLayout::CellSize * 0.78f, HexLayout::CellSize * 0.9f, 0.005f, 0.012f,
                    Color::White());
}

void PieceShapes::PreviewRing(MeshBuilder& builder) {
    // A halo level with the tile's top, so that it shows all round from above.
    builder.HexRing(HexLayout::CellSize * 1.03f, HexLayout::CellSize * 1.15f, Top - 0.015f,
                    Top + 0.005f, Color::White());
}

}  // namespace Models
