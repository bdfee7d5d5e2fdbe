// An axial hex coordinate: x is the column, y the row of a board of flat-topped hexagons.
// Points are small values: copy them, add and subtract them, use them as hash-map keys.
// Turning a direction offset with GetClockWise gives the next of the six directions.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <type_traits>

namespace Data {

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr Point() = default;
    constexpr Point(std::int32_t x, std::int32_t y) : x(x), y(y) {}

    // The cube form (x, -x-y, y).
    glm::vec3 ToCubic() const;
    // The point (x, z) of a cube form, each truncated towards zero; the middle is ignored.
    // A component that is not a number or lies outside the 32-bit range is an
    // OutOfRangeError.
    static Point FromCubic(const glm::vec3& cubic);
    static Point FromCubic(float x, float y, float z);

    // This point turned one step (60 degrees) clockwise / counter-clockwise about (0, 0).
    Point GetClockWise() const;
    Point GetCounterClockWise() const;

    bool Equals(const Point& other) const { return x == other.x && y == other.y; }
    bool Equals(std::int32_t otherX, std::int32_t otherY) const {
        return x == otherX && y == otherY;
    }
    // Any other kind of object is never equal to a point.
    template <typename T>
    requires(!std::is_convertible_v<const T&, Point>) bool Equals(const T&) const { return false; }

    // (x * 397) XOR y, in wrapping 32-bit arithmetic.
    // Inline, as are the sums: region walks and every map keyed by points use them.
    std::int32_t GetHashCode() const {
        return static_cast<std::int32_t>((static_cast<std::uint32_t>(x) * 397u) ^
                                         static_cast<std::uint32_t>(y));
    }
    std::string ToString() const;
    // Both coordinates spread over 64 bits by one multiplication, for open-addressed
    // tables: their high bits tell neighbouring points apart.
    std::uint64_t Spread() const {
        const std::uint64_t key =
            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
            static_cast<std::uint32_t>(y);
        return key * 0x9E3779B97F4A7C15ull;
    }

    friend bool operator==(const Point& a, const Point& b) { return a.Equals(b); }
    // Sums and differences wrap around like 32-bit machine integers.
    friend Point operator+(const Point& a, const Point& b) {
        return {static_cast<std::int32_t>(static_cast<std::uint32_t>(a.x) +
                                          static_cast<std::uint32_t>(b.x)),
                static_cast<std::int32_t>(static_cast<std::uint32_t>(a.y) +
                                          static_cast<std::uint32_t>(b.y))};
    }
    friend Point operator-(const Point& a, const Point& b) {
        return {static_cast<std::int32_t>(static_cast<std::uint32_t>(a.x) -
                                          static_cast<std::uint32_t>(b.x)),
                static_cast<std::int32_t>(static_cast<std::uint32_t>(a.y) -
                                          static_cast<std::uint32_t>(b.y))};
    }

    // Saved as a record with the members x and y.
    static constexpr std::string_view RecordName = "Data.Point";
    template <typename Self, typename Visitor>
    static void Members(Self& self, Visitor& visit) {
        visit("x", self.x);
        visit("y", self.y);
    }
};

}  // namespace Data

template <>
struct std::hash<Data::Point> {
    std::size_t operator()(const Data::Point& point) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(point.GetHashCode()));
    }
};
