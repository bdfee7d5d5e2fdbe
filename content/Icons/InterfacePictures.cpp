/*
 * Draws the interface's pictures from plain shapes and registers each one in the picture atlas
 * under a name and a pixel size. The painting functions work in fractions of the picture, from 0
 * to 1 with y running up, so the same function can serve several sizes. Shapes painted later cover
 * earlier ones, which is why shadows and rims come first in each function. Register passes these
 * functions to the atlas as callbacks, some with a fill mode. Flags take a different path: their
 * callbacks load a Language asset and paint the shapes it lists.
 */
#include "Icons/InterfacePictures.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Definitions/Language.h"
#include "Runtime/Resources/Resources.h"
#include "Runtime/UI/PictureAtlas.h"

namespace Content {
namespace {

using Runtime::Color;
using Runtime::Painter;
using Runtime::PictureFill;
using Runtime::Vector2;

constexpr Color white{1, 1, 1, 1};
// Shading that stays white-based, so tints keep their hue: a soft shade and a deep one.
constexpr Color shade{0.78f, 0.76f, 0.74f, 1};
constexpr Color deep{0.52f, 0.5f, 0.48f, 1};
// Black at 22 percent opacity, so what lies behind a shadow still shows through.
constexpr Color shadow{0, 0, 0, 0.22f};

// A hexagon with a corner at the top, `radius` to its corners.
std::vector<Vector2> Hexagon(Vector2 center, float radius, float squash = 1) {
    std::vector<Vector2> corners;
    for (int i = 0; i < 6; ++i) {
        // Starts at 90 degrees and steps by 60, so corner 0 is the top one and the rest follow
        // counter-clockwise.
        const float angle =
            std::numbers::pi_v<float> / 2 + static_cast<float>(i) * std::numbers::pi_v<float> / 3;
        // The squash scales only the height: with radius 0.44 and squash 0.8 the top corner lies
        // 0.352 above the centre, while the width is unchanged.
        corners.push_back(center + Vector2(std::cos(angle), std::sin(angle) * squash) * radius);
    }
    return corners;
}

// A tile seen a little from above: a lighter top face over a darker rim.
void Tile(Painter& p, Vector2 center, float radius) {
    p.Fill(p.PolygonShape(Hexagon(center + Vector2(0, -0.03f), radius, 0.8f)), shadow, 3);
    // The same hexagon 0.04 lower than the top face, which then covers all of it but a strip along
    // the lower edges: that strip is the rim.
    p.Polygon(Hexagon(center + Vector2(0, -0.04f), radius, 0.8f), shade);
    p.Polygon(Hexagon(center, radius, 0.8f), white);
}

// An ellipse turned `angle` radians from upright, as a polygon.
std::vector<Vector2> Ellipse(Vector2 center, Vector2 radii, float angle) {
    std::vector<Vector2> points;
    const float c = std::cos(angle), s = std::sin(angle);
    for (int i = 0; i < 20; ++i) {
        // Twenty points, 18 degrees apart.
        const float t = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / 20;
        const Vector2 q{std::cos(t) * radii.x, std::sin(t) * radii.y};
        // Rotates the point counter-clockwise about the centre for a positive angle.
        points.push_back(center + Vector2(q.x * c - q.y * s, q.x * s + q.y * c));
    }
    return points;
}

// Three ears of wheat on stalks that meet at a band.
void Wheat(Painter& p) {
    const Vector2 root{0.5f, 0.08f};
    for (float lean : {-0.5f, 0.0f, 0.5f}) {
        // Zero lean points straight up and a positive lean tips to the right: 0.5 gives about
        // (0.48, 0.88).
        const Vector2 direction{std::sin(lean), std::cos(lean)};
        const Vector2 ear = root + direction * 0.6f;
        p.Line(root, ear, 0.05f, white);
        // The lean is negated because Ellipse turns counter-clockwise while a positive lean tips
        // clockwise. The upright ear is centred at y 0.8 and, being 0.2 to its tip, just reaches
        // the top edge.
        p.Polygon(Ellipse(ear + direction * 0.12f, {0.085f, 0.2f}, -lean), white);
        // Grooves between the grains.
        const Vector2 side{direction.y, -direction.x};
        for (int k = 0; k < 3; ++k) {
            // The grooves sit 0.04, 0.12 and 0.2 along the ear. Each pair of strokes starts at the
            // sides and meets 0.04 further on, making an arrowhead that points to the tip.
            const Vector2 at = ear + direction * (0.04f + 0.08f * static_cast<float>(k));
            p.Line(at - side * 0.06f, at + direction * 0.04f, 0.018f, shade);
            p.Line(at + side * 0.06f, at + direction * 0.04f, 0.018f, shade);
        }
    }
    p.Line({0.4f, 0.3f}, {0.6f, 0.3f}, 0.07f, shade);  // the band round the sheaf
}

void Tree(Painter& p) {
    p.Rect({0.45f, 0.06f}, {0.55f, 0.3f}, shade, 0.02f);
    // The three tiers overlap, each starting below the point of the one under it, so in plain
    // white they merge into one jagged outline. The lowest also covers the top of the trunk.
    p.Polygon({{0.18f, 0.26f}, {0.82f, 0.26f}, {0.5f, 0.62f}}, white);
    p.Polygon({{0.24f, 0.46f}, {0.76f, 0.46f}, {0.5f, 0.78f}}, white);
    p.Polygon({{0.31f, 0.64f}, {0.69f, 0.64f}, {0.5f, 0.94f}}, white);
}

void House(Painter& p) {
    p.Rect({0.2f, 0.1f}, {0.8f, 0.52f}, white, 0.02f);
    // The roof overhangs the walls by 0.1 on each side and starts 0.02 below their top, so no gap
    // shows between them.
    p.Polygon({{0.1f, 0.5f}, {0.9f, 0.5f}, {0.5f, 0.88f}}, white);
    p.Line({0.1f, 0.5f}, {0.5f, 0.88f}, 0.06f, shade);
    p.Line({0.5f, 0.88f}, {0.9f, 0.5f}, 0.06f, shade);
    p.Rect({0.42f, 0.1f}, {0.58f, 0.36f}, deep, 0.02f);  // door
    // Painted after the roof's edge line so that it covers its part of it: the slope falls from
    // about 0.75 to 0.65 across the chimney, whose top is at 0.8.
    p.Rect({0.64f, 0.58f}, {0.74f, 0.8f}, white);        // chimney
}

void Waves(Painter& p) {
    for (int row = 0; row < 3; ++row) {
        const float base = 0.28f + 0.22f * static_cast<float>(row);
        Vector2 last{0.1f, base};
        // The curve is 24 short straight lines, each starting where the last one ended. The sine
        // is zero at x 0.1, so the starting point lies on the curve, and the 0.8 of width holds
        // 1.2 waves.
        for (int i = 1; i <= 24; ++i) {
            const float x = 0.1f + 0.8f * static_cast<float>(i) / 24;
            const Vector2 next{
                x, base + 0.06f * std::sin((x - 0.1f) * 2 * std::numbers::pi_v<float> * 1.5f)};
            p.Line(last, next, 0.07f, white);
            last = next;
        }
    }
}

void Road(Painter& p) {
    p.Polygon({{0.12f, 0.06f}, {0.88f, 0.06f}, {0.62f, 0.94f}, {0.38f, 0.94f}}, white);
    // The dashes get narrower towards the top, from a half width of 0.035 down to 0.017, to match
    // the road's narrowing. The last one ends at 0.9, inside the road's end at 0.94.
    for (int i = 0; i < 4; ++i) {
        const float y0 = 0.12f + 0.22f * static_cast<float>(i);
        const float halfWidth = 0.035f - 0.006f * static_cast<float>(i);
        p.Polygon({{0.5f - halfWidth, y0},
                   {0.5f + halfWidth, y0},
                   {0.5f + halfWidth * 0.8f, y0 + 0.12f},
                   {0.5f - halfWidth * 0.8f, y0 + 0.12f}},
                  deep);
    }
}

void Clock(Painter& p) {
    // Only the face is painted here; the hand is a picture of its own, so it can turn separately.
    p.Circle({0.5f, 0.5f}, 0.46f, white);
    p.Ring({0.5f, 0.5f}, 0.43f, 0.03f, shade);
}

void Skip(Painter& p) {
    p.Circle({0.5f, 0.5f}, 0.46f, white);
    p.Polygon({{0.26f, 0.32f}, {0.26f, 0.68f}, {0.48f, 0.5f}}, deep);
    // Starts 0.02 left of the first arrow's tip so that the two arrows join, and its own tip stops
    // just short of the bar.
    p.Polygon({{0.46f, 0.32f}, {0.46f, 0.68f}, {0.68f, 0.5f}}, deep);
    p.Rect({0.69f, 0.32f}, {0.75f, 0.68f}, deep, 0.01f);
}

void RoundedButton(Painter& p) {
    p.Fill(p.RectShape({0.03f, 0.02f}, {0.97f, 0.94f}, 0.2f), shadow, 4);
    p.Rect({0.03f, 0.06f}, {0.97f, 0.96f}, shade, 0.2f);
    // The face starts 0.06 above the bottom of the shaded shape and ends level with its top, so
    // the shade shows only as a lower lip.
    p.FillGradient(p.RectShape({0.03f, 0.12f}, {0.97f, 0.96f}, 0.2f), {0.93f, 0.92f, 0.9f, 1},
                   white);
}

void Medal(Painter& p) {
    // Ribbon tails behind the disc.
    p.Polygon({{0.3f, 0.02f}, {0.44f, 0.02f}, {0.52f, 0.4f}, {0.38f, 0.4f}}, shade);
    // Mirrors the left tail about x 0.5. The two cross near the top, where the disc painted next
    // hides them.
    p.Polygon({{0.56f, 0.02f}, {0.7f, 0.02f}, {0.62f, 0.4f}, {0.48f, 0.4f}}, shade);
    p.Circle({0.5f, 0.56f}, 0.4f, white);
    p.Ring({0.5f, 0.56f}, 0.33f, 0.035f, shade);
    std::vector<Vector2> star;
    // Ten points, 36 degrees apart, alternate between radius 0.22 and 0.09, which gives five tips
    // with the first straight up.
    for (int i = 0; i < 10; ++i) {
        const float angle =
            std::numbers::pi_v<float> / 2 + static_cast<float>(i) * std::numbers::pi_v<float> / 5;
        const float r = i % 2 == 0 ? 0.22f : 0.09f;
        star.push_back(Vector2(0.5f, 0.56f) + Vector2(std::cos(angle), std::sin(angle)) * r);
    }
    p.Polygon(star, shade);
}

// A rounded card with a point at the bottom, standing on what it marks.
void Bubble(Painter& p) {
    const Vector2 tip{0.5f, 0.03f};
    p.Fill(p.RectShape({0.04f, 0.2f}, {0.96f, 0.95f}, 0.12f), shadow, 4);
    // The point's base at 0.26 lies above the card's lower edge at 0.24, so the card painted over
    // it hides the join.
    p.Polygon({{0.4f, 0.26f}, {0.6f, 0.26f}, tip}, shade);
    p.Rect({0.04f, 0.24f}, {0.96f, 0.98f}, white, 0.12f);
}

void Check(Painter& p) {
    p.Line({0.16f, 0.52f}, {0.4f, 0.26f}, 0.16f, white);
    // Starts exactly where the short stroke ends, so the two form one bent line.
    p.Line({0.4f, 0.26f}, {0.86f, 0.8f}, 0.16f, white);
}

void Bar(Painter& p) { p.Rect({0, 0}, {1, 1}, white, 0.06f); }

void Glow(Painter& p) {
    // The radii shrink from 0.46 to 0.11, so the faint circles pile up towards the middle: one
    // layer at the rim, eight at the centre.
    for (int i = 0; i < 8; ++i)
        p.Circle({0.5f, 0.5f}, 0.46f - 0.05f * static_cast<float>(i), {1, 1, 1, 0.1f});
}

Color FlagColor(const glm::vec4& c) { return {c.r, c.g, c.b, c.a}; }

// The language's flag shapes, whose y runs down from the top edge and whose line widths
// and radii are fractions of the height.
void PaintFlag(Painter& p, const Flag& flag) {
    // Turns a fraction of the height into a fraction of the width, the measure used for the widths
    // and radii below. At 96 by 64 this is 2/3, so a radius of 0.3 becomes 0.2, or 19.2 pixels
    // either way.
    const float aspect = static_cast<float>(p.Height()) / static_cast<float>(p.Width());
    // Flips y, as the painter's runs up from the bottom.
    auto at = [](glm::vec2 point) { return Vector2(point.x, 1 - point.y); };
    for (const FlagShape& shape : flag.Shapes()) {
        const Color color = FlagColor(shape.color);
        switch (shape.kind) {
            case FlagShapeKind::Rect:
                // After the flip the shape's lower left and upper right corners are needed. A
                // stripe at (0, 0) of size (1, 0.25) becomes (0, 0.75) to (1, 1), the top quarter.
                p.Rect(at(shape.position + glm::vec2(0, shape.size.y)),
                       at(shape.position + glm::vec2(shape.size.x, 0)), color);
                break;
            case FlagShapeKind::Line:
                p.Line(at(shape.from), at(shape.to), shape.width * aspect, color);
                break;
            case FlagShapeKind::Circle:
                p.Circle(at(shape.center), shape.radius * aspect, color);
                break;
        }
    }
}

void RegisterFlags(Runtime::PictureAtlas& atlas) {
    for (const std::string& path : Runtime::Resources::ListFolder(Language::Folder)) {
        // Keeps what follows the last slash; a path without one is kept whole, since npos + 1
        // wraps to 0.
        const std::string name = path.substr(path.rfind('/') + 1);
        // The path is captured by copy because the loop's reference does not outlive this
        // function, while the callback may run later.
        atlas.Register("Flags/" + name, 96, 64, [path](Painter& p) {
            // The asset is loaded only when the flag is painted; if the load gives nothing, the
            // picture is left unpainted.
            if (auto language = Runtime::Resources::Load<Language>(path))
                PaintFlag(p, language->GetFlag());
        });
    }
}

}  // namespace

void InterfacePictures::Register() {
    Runtime::PictureAtlas& atlas = Runtime::PictureAtlas::Instance();
    // Section icons, as the sections name them.
    atlas.Register("Farm", 96, 96, Wheat);
    atlas.Register("Forest", 96, 96, Tree);
    atlas.Register("House", 96, 96, House);
    atlas.Register("River", 96, 96, Waves);
    atlas.Register("Road", 96, 96, Road);

    // Tiles: the counter's icon, a reward item, the reward popup's stack.
    auto oneTile = [](Painter& p) { Tile(p, {0.5f, 0.52f}, 0.44f); };
    // One drawing under two names, so that either name can be looked up.
    atlas.Register("Icons/Tile", 96, 96, oneTile);
    atlas.Register("Tile", 96, 96, oneTile);
    atlas.Register("TileStack", 96, 96, [](Painter& p) {
        // Painted from the bottom up, with centres at 0.3, 0.46 and 0.62, so each tile covers part
        // of the one below it.
        for (int i = 0; i < 3; ++i) Tile(p, {0.5f, 0.3f + 0.16f * static_cast<float>(i)}, 0.4f);
    });

    // What fills by "_Progress": the placement ring and the clock around, bars from the left.
    atlas.Register(
        "Icons/Ring", 128, 128,
        [](Painter& p) {
            p.Ring({0.5f, 0.5f}, 0.42f, 0.1f, white);
        },
        PictureFill::Radial);
    // The clock's time left ends where its hand points: the hand turns the other way.
    atlas.Register("Icons/Clock", 128, 128, Clock, PictureFill::RadialCounterClockwise);
    // Painted upright in a tall, narrow picture.
    atlas.Register("Icons/Clock Hand", 16, 112, [](Painter& p) {
        p.Rect({0.1f, 0.02f}, {0.9f, 0.98f}, white, 0.35f);
    });
    // Both bars share one drawing, size and border so that they line up when laid over each other;
    // only the progress bar has a fill.
    atlas.Register("Bars/Progress", 128, 24, Bar, PictureFill::Horizontal, {8, 8, 8, 8});
    atlas.Register("Bars/Background", 128, 24, Bar, PictureFill::None, {8, 8, 8, 8});

    // Buttons and their symbols.
    atlas.Register("Icons/Skip", 96, 96, Skip);
    atlas.Register("Buttons/Rounded", 128, 64, RoundedButton, PictureFill::None, {30, 30, 30, 30});
    atlas.Register("Buttons/Circle", 96, 96, [](Painter& p) {
        p.Fill(p.CircleShape({0.5f, 0.47f}, 0.46f), shadow, 4);
        p.FillGradient(p.CircleShape({0.5f, 0.52f}, 0.45f), {0.93f, 0.92f, 0.9f, 1}, white);
    });
    atlas.Register("Icons/Pause", 64, 64, [](Painter& p) {
        p.Rect({0.22f, 0.18f}, {0.42f, 0.82f}, white, 0.04f);
        p.Rect({0.58f, 0.18f}, {0.78f, 0.82f}, white, 0.04f);
    });
    atlas.Register("Icons/Play", 64, 64, [](Painter& p) {
        p.Polygon({{0.26f, 0.16f}, {0.26f, 0.84f}, {0.84f, 0.5f}}, white);
    });
    atlas.Register("Icons/Back", 64, 64, [](Painter& p) {
        // All three strokes start at the arrow's tip, (0.2, 0.5).
        p.Line({0.2f, 0.5f}, {0.82f, 0.5f}, 0.12f, white);
        p.Line({0.2f, 0.5f}, {0.46f, 0.78f}, 0.12f, white);
        p.Line({0.2f, 0.5f}, {0.46f, 0.22f}, 0.12f, white);
    });
    atlas.Register("Icons/Close", 64, 64, [](Painter& p) {
        p.Line({0.22f, 0.22f}, {0.78f, 0.78f}, 0.12f, white);
        p.Line({0.22f, 0.78f}, {0.78f, 0.22f}, 0.12f, white);
    });
    atlas.Register("Icons/Check", 64, 64, Check);

    // The quest marker's card over its tile.
    atlas.Register("Markers/Quest", 128, 96, Bubble);

    // Panels, medals and their highlight.
    atlas.Register("Panels/Panel", 128, 128,
                   [](Painter& p) {
                       p.Fill(p.RectShape({0.03f, 0.02f}, {0.97f, 0.96f}, 0.12f), shadow, 5);
                       p.Rect({0.03f, 0.04f}, {0.97f, 0.98f}, white, 0.12f);
                   },
                   PictureFill::None, {24, 24, 24, 24});
    atlas.Register("Medals/Medal", 96, 96, Medal);
    atlas.Register("Medals/Blink", 96, 96, Glow);

    // The "Flags/" prefix keeps language asset names apart from the names above.
    RegisterFlags(atlas);
}

}  // namespace Content
