// The free points around a point of a board, for any board that can say whether it holds
// a tile at a point: the free neighbours in direction order, and the free points reachable
// within a radius (each step landing on a free point), ring by ring as the expansion
// finds them.
//   auto places = FreePoints::Within([&](Data::Point p) { return !HasTile(p); }, point, 2);
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Data/Point.h"

class FreePoints {
public:
    using IsFree = std::function<bool(const Data::Point&)>;

    static std::vector<Data::Point> Neighbors(const IsFree& isFree, const Data::Point& point);

    // Radius 0 gives nothing. Otherwise the free neighbours L of point, then for each q of L
    // in order the free points within radius - 1 of q, repeated points keeping their first
    // place.
    static std::vector<Data::Point> Within(const IsFree& isFree, const Data::Point& point,
                                           std::int32_t radius);
};
