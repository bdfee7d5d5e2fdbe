// What a region walk looks for: with a Filter, only edges showing a section of the
// filter's name take part; Directions are the directions in which the walk leaves the
// starting tile (all six, in direction order, when absent).
//   Data::GridVisitorQuery query{forest};   // the forest region, leaving in all directions
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "Data/Point.h"

class CellSection;

namespace Data {

struct GridVisitorQuery {
    GridVisitorQuery() = default;
    GridVisitorQuery(const CellSection* filter,
                     std::optional<std::vector<Point>> directions = std::nullopt)
        : Filter(filter), Directions(std::move(directions)) {}

    const CellSection* Filter = nullptr;
    std::optional<std::vector<Point>> Directions;
};

}  // namespace Data
