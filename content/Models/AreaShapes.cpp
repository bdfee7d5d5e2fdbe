#include "Models/AreaShapes.h"

#include <array>

#include "Models/HexLayout.h"
#include "Models/Palette.h"

namespace Models {
namespace {

constexpr float Ground = HexLayout::GroundTop;
constexpr float PlotHeight = 0.012f;
// Rows of wheat are low and broad, so that both their sides catch the light.
constexpr float RowHeight = 0.018f;
// The plot of a wedge runs out from near the tile's middle, or from further out where lines
// and pieces take the middle, to just inside the tile's edge.
constexpr float PlotToMiddle = 0.06f;
constexpr float PlotInner = 0.19f;
constexpr float PlotOuter = 0.41f;
constexpr float PlotMargin = 0.01f;
// Half the width of a wedge at a distance out from the centre: tan 30 degrees.
constexpr float WedgeSpread = 0.57735f;

float HalfWidth(float out) { return out * WedgeSpread - PlotMargin; }

// A placed thing of a wedge's layout: where across and out, how large, how turned.
struct Spot {
    float across;
    float out;
    float scale;
    float yaw;
};

// Each edge of the set draws the wedge of edge 0, turned onto it; neighbouring edges take
// turns between two layouts so that a large region does not repeat itself.
template <typename Draw>
void EachWedge(MeshBuilder& builder, EdgeMask edges, Draw draw) {
    int index = 0;
    for (int edge : edges.Edges()) {
        builder.Place({0, 0, 0}, 60.0f * static_cast<float>(edge));
        draw(index++ % 2);
    }
    builder.Place({0, 0, 0}, 0);
}

float InnerEdge(bool toMiddle) { return toMiddle ? PlotToMiddle : PlotInner; }

void Plot(MeshBuilder& builder, const Color& color, bool toMiddle) {
    const float inner = InnerEdge(toMiddle);
    const std::vector<Vector2> outline{{-HalfWidth(inner), inner},
                                       {HalfWidth(inner), inner},
                                       {HalfWidth(PlotOuter), PlotOuter},
                                       {-HalfWidth(PlotOuter), PlotOuter}};
    builder.Prism(outline, Ground, Ground + PlotHeight, 0.008f, color);
}

void Tree(MeshBuilder& builder, const Spot& spot) {
    const float base = AreaShapes::PlotTop();
    const Vector2 at{spot.across, spot.out};
    const float s = spot.scale;
    builder.Prism(MeshBuilder::RegularOutline(at, 0.015f, 3, spot.yaw), base, base + 0.035f, 0,
                  Palette::Trunk);
    builder.Cone({at.x, base + 0.025f, at.y}, 0.058f * s, 0.12f * s, 5, Palette::Forest, spot.yaw);
    builder.Cone({at.x, base + 0.025f + 0.065f * s, at.y}, 0.043f * s, 0.1f * s, 5,
                 Palette::Shade(Palette::Forest, 1.12f), spot.yaw + 36);
}

void House(MeshBuilder& builder, const Spot& spot) {
    const float base = AreaShapes::PlotTop();
    const Vector2 at{spot.across, spot.out};
    const float s = spot.scale;
    const float eaves = base + 0.05f * s;
    builder.Prism(MeshBuilder::Rectangle(at, Vector2(0.05f, 0.036f) * s, spot.yaw), base, eaves, 0,
                  Palette::Wall);
    builder.GableRoof(at, Vector2(0.058f, 0.047f) * s, spot.yaw, eaves, eaves + 0.045f * s,
                      Palette::HouseRoof);
}

}  // namespace

float AreaShapes::PlotTop() { return Ground + PlotHeight; }

void AreaShapes::Fields(MeshBuilder& builder, EdgeMask edges, bool toMiddle) {
    const float top = PlotTop();
    builder.SwayAbove(top, RowHeight);
    EachWedge(builder, edges, [&](int) {
        Plot(builder, Palette::Shade(Palette::Farm, 0.86f), toMiddle);
        // Rows parallel to the tile's edge, so that neighbouring wedges ring the middle.
        for (float out = 0.375f; out > InnerEdge(toMiddle) + 0.03f; out -= 0.048f) {
            const float half = HalfWidth(out) - 0.004f;
            builder.Ridge({-half, out}, {half, out}, 0.021f, top, top + RowHeight, Palette::Farm);
        }
    });
    builder.SwayAbove(0, 0);
}

void AreaShapes::Forest(MeshBuilder& builder, EdgeMask edges, bool toMiddle) {
    static constexpr std::array<std::array<Spot, 3>, 2> layouts{{
        {{{0.0f, 0.335f, 1.0f, 0}, {-0.11f, 0.265f, 0.85f, 20}, {0.1f, 0.25f, 0.92f, 40}}},
        {{{-0.07f, 0.355f, 0.95f, 10}, {0.085f, 0.335f, 0.8f, 30}, {0.0f, 0.235f, 1.05f, 50}}},
    }};
    EachWedge(builder, edges, [&](int layout) {
        Plot(builder, Palette::ForestFloor, toMiddle);
        for (const Spot& spot : layouts[layout]) Tree(builder, spot);
        if (toMiddle && layout == 0) Tree(builder, {0.0f, 0.12f, 0.9f, 15});
    });
}

void AreaShapes::Village(MeshBuilder& builder, EdgeMask edges, bool toMiddle) {
    static constexpr std::array<std::array<Spot, 2>, 2> layouts{{
        {{{-0.08f, 0.32f, 1.2f, 8}, {0.095f, 0.27f, 1.0f, -10}}},
        {{{0.075f, 0.325f, 1.2f, -6}, {-0.09f, 0.26f, 1.0f, 12}}},
    }};
    EachWedge(builder, edges, [&](int layout) {
        Plot(builder, Palette::Yard, toMiddle);
        for (const Spot& spot : layouts[layout]) House(builder, spot);
    });
}

void AreaShapes::OpenGrass(MeshBuilder& builder, EdgeMask edges, bool toMiddle) {
    static constexpr std::array<Spot, 4> tufts{{{-0.09f, 0.3f, 1.0f, 0},
                                                {0.1f, 0.27f, 0.8f, 40},
                                                {0.02f, 0.36f, 0.9f, 80},
                                                {0.0f, 0.2f, 0.7f, 20}}};
    builder.SwayAbove(Ground, 0.045f);
    EachWedge(builder, edges, [&](int layout) {
        for (const Spot& tuft : tufts) {
            if (!toMiddle && tuft.out < PlotInner) continue;
            for (int blade = 0; blade < 3; ++blade) {
                const Vector2 at = Vector2(tuft.across, tuft.out) +
                                   HexLayout::Direction(tuft.yaw + 120.0f * blade) * 0.012f;
                builder.Cone({at.x, Ground - 0.002f, at.y}, 0.01f, 0.045f * tuft.scale, 3,
                             Palette::Shade(Palette::Grass, blade == 1 ? 1.1f : 0.8f), tuft.yaw);
            }
        }
        const Vector2 flower = layout == 0 ? Vector2(0.05f, 0.31f) : Vector2(-0.04f, 0.25f);
        builder.Prism(MeshBuilder::RegularOutline(flower, 0.012f, 5), Ground, Ground + 0.018f, 0,
                      Palette::Flower);
    });
    builder.SwayAbove(0, 0);
}

}  // namespace Models
