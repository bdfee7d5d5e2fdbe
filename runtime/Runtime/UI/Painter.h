// A small RGBA picture that code paints with smooth-edged shapes: each shape is a signed
// distance (negative inside) and covers a pixel by how far its centre lies inside the
// outline, so edges are anti-aliased at any size. Coordinates run from 0 to 1 across the
// picture, origin bottom-left, y up; rows are stored bottom to top (texture order).
//
//   Runtime::Painter p(64, 64);
//   p.Circle({0.5f, 0.5f}, 0.4f, {1, 1, 1, 1});
//   p.Line({0.2f, 0.2f}, {0.8f, 0.8f}, 0.08f, {0, 0, 0, 1});
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Runtime/Core/Math.h"

namespace Runtime {

class Painter {
public:
    // A signed distance in picture units (0 to 1 of the width) at a point.
    using Shape = std::function<float(Vector2)>;

    Painter(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    // 4 bytes a pixel, straight (not premultiplied) alpha.
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    Color At(int x, int y) const;

    // Paints `color` over the picture where the shape covers it. `softness` widens the
    // edge's ramp (in pixels), for glows and soft shadows.
    void Fill(const Shape& shape, Color color, float softness = 1);
    // Like Fill, but the colour runs from `bottom` to `top` over the picture's height.
    void FillGradient(const Shape& shape, Color bottom, Color top);

    // The shapes the pictures are made of. Sizes are fractions of the width; y fractions
    // of the height scale with the aspect for non-square pictures.
    void Rect(Vector2 min, Vector2 max, Color color, float cornerRadius = 0);
    void Circle(Vector2 center, float radius, Color color);
    void Ring(Vector2 center, float radius, float thickness, Color color);
    void Line(Vector2 from, Vector2 to, float width, Color color);
    void Polygon(const std::vector<Vector2>& points, Color color);

    // The distances behind those shapes, to combine or hand to Fill.
    Shape RectShape(Vector2 min, Vector2 max, float cornerRadius = 0) const;
    Shape CircleShape(Vector2 center, float radius) const;
    Shape LineShape(Vector2 from, Vector2 to, float width) const;
    Shape PolygonShape(std::vector<Vector2> points) const;

private:
    // A point in picture units with y scaled like x, for distances.
    Vector2 Metric(Vector2 point) const { return {point.x, point.y * aspectY}; }
    // A box in picture units that holds a shape; only its pixels (and a rim of one pixel
    // for the edge) are painted.
    struct Area {
        Vector2 min, max;
    };
    Area Around(Vector2 center, float radius) const;
    void Paint(const Shape& shape, Color bottom, Color top, float softness, Area area);
    void Blend(int x, int y, Color color, float coverage);

    int width, height;
    float aspectY;  // height / width
    std::vector<std::uint8_t> pixels;
};

}  // namespace Runtime
