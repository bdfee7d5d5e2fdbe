/*
 * Rasterises signed-distance shapes into an RGBA byte image. The drawing calls pair a shape with
 * an area that bounds it; Paint walks the area's pixels, turns each distance into coverage, and
 * Blend lays the colour over what is already there, so later calls cover earlier ones. Distances
 * are measured in picture widths after Metric rescales y, which keeps circles round in non-square
 * pictures. The shapes made here hold a pointer to their Painter, so they must not outlive it.
 */
#include "Runtime/UI/Painter.h"

#include <algorithm>
#include <cmath>

namespace Runtime {

// The parameters hide the members, so this-> is what picks the clamped values. A width of at least
// 1 keeps the aspect division finite.
Painter::Painter(int width, int height)
    : width(std::max(width, 1)),
      height(std::max(height, 1)),
      aspectY(static_cast<float>(this->height) / static_cast<float>(this->width)),
      pixels(static_cast<std::size_t>(this->width) * this->height * 4, 0) {}

// Does no range check: x must be in 0 to width - 1 and y in 0 to height - 1.
Color Painter::At(int x, int y) const {
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Painter::Blend(int x, int y, Color color, float coverage) {
    const float a = color.a * coverage;
    // Also keeps `out` above zero for the division in mix.
    if (a <= 0) return;
    std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    const float below = p[3] / 255.0f;
    const float out = a + below * (1 - a);
    auto mix = [&](std::uint8_t old, float value) {
        // Dividing by the resulting alpha keeps the stored colour straight. White at alpha 0.5
        // over an empty pixel stays 255 with alpha 128, and does not darken to half.
        const float mixed = (value * a + old / 255.0f * below * (1 - a)) / out;
        return static_cast<std::uint8_t>(std::lround(std::clamp(mixed, 0.0f, 1.0f) * 255));
    };
    p[0] = mix(p[0], color.r);
    p[1] = mix(p[1], color.g);
    p[2] = mix(p[2], color.b);
    p[3] = static_cast<std::uint8_t>(std::lround(std::clamp(out, 0.0f, 1.0f) * 255));
}

void Painter::Fill(const Shape& shape, Color color, float softness) {
    // The bounds of a caller's shape are unknown and a soft edge can reach far out, so the whole
    // picture is visited.
    Paint(shape, color, color, softness, {{0, 0}, {1, 1}});
}

void Painter::FillGradient(const Shape& shape, Color bottom, Color top) {
    Paint(shape, bottom, top, 1, {{0, 0}, {1, 1}});
}

void Painter::Paint(const Shape& shape, Color bottom, Color top, float softness, Area area) {
    // The floor keeps the coverage division finite when softness is 0, which gives a practically
    // hard edge.
    const float ramp = std::max(softness, 1e-3f);
    const float pixel = 1.0f / static_cast<float>(width);
    // The pixels the area touches, and one more round them for the anti-aliased edge.
    auto first = [](float at, int size) {
        // For a picture 64 pixels wide, an area from 0.25 to 0.75 visits columns 15 to 48; the
        // clamp keeps the loops inside the image.
        return std::clamp(static_cast<int>(std::floor(at * static_cast<float>(size))) - 1, 0, size);
    };
    auto last = [](float at, int size) {
        return std::clamp(static_cast<int>(std::ceil(at * static_cast<float>(size))) + 1, 0, size);
    };
    const int x0 = first(area.min.x, width), x1 = last(area.max.x, width);
    for (int y = first(area.min.y, height); y < last(area.max.y, height); ++y) {
        // Sampled at the pixel's centre. The gradient follows this height in the whole picture,
        // not in the shape.
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
        const Color color{bottom.r + (top.r - bottom.r) * v, bottom.g + (top.g - bottom.g) * v,
                          bottom.b + (top.b - bottom.b) * v, bottom.a + (top.a - bottom.a) * v};
        for (int x = x0; x < x1; ++x) {
            const Vector2 point{(static_cast<float>(x) + 0.5f) * pixel, v};
            const float distance = shape(point) / pixel;  // in pixels
            // With ramp 1, coverage is 1 at half a pixel inside, 0.5 on the outline and 0 at half
            // a pixel outside. With ramp 8 the same fade runs from 4 pixels inside to 4 outside.
            Blend(x, y, color, std::clamp(0.5f - distance / ramp, 0.0f, 1.0f));
        }
    }
}

Painter::Shape Painter::RectShape(Vector2 min, Vector2 max, float cornerRadius) const {
    const Vector2 center = Metric((min + max) * 0.5f);
    const Vector2 half = Metric(max - min) * 0.5f;
    return [this, center, half, cornerRadius](Vector2 point) {
        // Measures to a box shrunk by the corner radius, then subtracts the radius to round it. In
        // a square with half size 0.3 and radius 0.1, the centre gives q = -0.2 and a distance of
        // -0.3.
        const Vector2 q = glm::abs(Metric(point) - center) - half + Vector2(cornerRadius);
        return glm::length(glm::max(q, Vector2(0))) + std::min(std::max(q.x, q.y), 0.0f) -
               cornerRadius;
    };
}

Painter::Shape Painter::CircleShape(Vector2 center, float radius) const {
    const Vector2 c = Metric(center);
    return [this, c, radius](Vector2 point) { return glm::distance(Metric(point), c) - radius; };
}

Painter::Shape Painter::LineShape(Vector2 from, Vector2 to, float lineWidth) const {
    const Vector2 a = Metric(from), b = Metric(to);
    return [this, a, b, lineWidth](Vector2 point) {
        const Vector2 p = Metric(point);
        const Vector2 ab = b - a;
        // Equal end points would divide by zero; with 0 the line becomes a dot. Clamping to the
        // segment gives the line round ends.
        const float along = glm::dot(ab, ab) > 0 ? glm::dot(p - a, ab) / glm::dot(ab, ab) : 0;
        return glm::distance(p, a + ab * std::clamp(along, 0.0f, 1.0f)) - lineWidth * 0.5f;
    };
}

Painter::Shape Painter::PolygonShape(std::vector<Vector2> points) const {
    for (Vector2& point : points) point = Metric(point);
    return [this, points = std::move(points)](Vector2 point) {
        const Vector2 p = Metric(point);
        float nearest = 1e9f;
        bool inside = false;
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vector2 a = points[j], b = points[i];
            const Vector2 ab = b - a;
            const float along = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
            nearest = std::min(nearest, glm::distance(p, a + ab * along));
            // Even-odd crossing of a ray towards +x.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * ab.x)
                inside = !inside;
        }
        return inside ? -nearest : nearest;
    };
}

Painter::Area Painter::Around(Vector2 center, float radius) const {
    // The radius is a fraction of the width, so y needs converting: in a 200 x 100 picture a
    // radius of 0.1 is 20 pixels, which is 0.2 of the height.
    const Vector2 reach{radius, radius / aspectY};
    return {center - reach, center + reach};
}

void Painter::Rect(Vector2 min, Vector2 max, Color color, float cornerRadius) {
    Paint(RectShape(min, max, cornerRadius), color, color, 1,
          {glm::min(min, max), glm::max(min, max)});
}

void Painter::Circle(Vector2 center, float radius, Color color) {
    Paint(CircleShape(center, radius), color, color, 1, Around(center, radius));
}

void Painter::Ring(Vector2 center, float radius, float thickness, Color color) {
    const Vector2 c = Metric(center);
    Paint(
        [this, c, radius, thickness](Vector2 p) {
            // The radius is the middle of the band: radius 0.4 with thickness 0.1 covers 0.35 to
            // 0.45.
            return std::abs(glm::distance(Metric(p), c) - radius) - thickness * 0.5f;
        },
        color, color, 1, Around(center, radius + thickness * 0.5f));
}

void Painter::Line(Vector2 from, Vector2 to, float lineWidth, Color color) {
    // Placed at the origin, this is just the half width as a margin for the line's ends.
    const Area ends = Around({0, 0}, lineWidth * 0.5f);
    Paint(LineShape(from, to, lineWidth), color, color, 1,
          {glm::min(from, to) + ends.min, glm::max(from, to) + ends.max});
}

void Painter::Polygon(const std::vector<Vector2>& points, Color color) {
    // Two points enclose nothing, and front() below needs at least one.
    if (points.size() < 3) return;
    Area area{points.front(), points.front()};
    for (const Vector2& point : points) {
        area.min = glm::min(area.min, point);
        area.max = glm::max(area.max, point);
    }
    Paint(PolygonShape(points), color, color, 1, area);
}

}  // namespace Runtime
