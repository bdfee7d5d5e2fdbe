// One tile found by a region walk: its point and the directions in which the walk went on
// from it (with a filter: the edges through which the region runs in that tile). Two
// NeighborData are equal when their points are equal.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Data/Point.h"

namespace Data {

struct NeighborData {
    Data::Point Point;
    std::vector<Data::Point> Directions;

    bool Equals(const NeighborData& other) const { return Point == other.Point; }
    // As for the point: (x * 397) XOR y.
    std::int32_t GetHashCode() const { return Point.GetHashCode(); }
    friend bool operator==(const NeighborData& a, const NeighborData& b) { return a.Equals(b); }
};

}  // namespace Data

template <>
struct std::hash<Data::NeighborData> {
    std::size_t operator()(const Data::NeighborData& data) const noexcept {
        return std::hash<Data::Point>()(data.Point);
    }
};
