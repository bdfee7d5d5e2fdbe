#include "Data/FreePoints.h"

#include <unordered_map>
#include <unordered_set>

#include "Definitions/CellSection.h"

namespace {

// Emits the expansion in its defining order into result, skipping points already there.
// An expansion that has already run to completion from a point with at least the same
// radius can only repeat points already listed, so it is not walked again; this keeps
// large radii from growing six-fold per step without changing the order.
class Expansion {
public:
    Expansion(const FreePoints::IsFree& isFree) : isFree(isFree) {}

    void Expand(const Data::Point& point, std::int32_t radius) {
        if (radius <= 0) return;
        auto done = completed.find(point);
        if (done != completed.end() && done->second >= radius) return;
        const std::vector<Data::Point> ring = FreePoints::Neighbors(isFree, point);
        for (const Data::Point& q : ring)
            if (listed.insert(q).second) result.push_back(q);
        for (const Data::Point& q : ring) Expand(q, radius - 1);
        std::int32_t& best = completed[point];
        if (best < radius) best = radius;
    }

    std::vector<Data::Point> result;

private:
    const FreePoints::IsFree& isFree;
    std::unordered_set<Data::Point> listed;
    std::unordered_map<Data::Point, std::int32_t> completed;
};

}  // namespace

std::vector<Data::Point> FreePoints::Neighbors(const IsFree& isFree, const Data::Point& point) {
    std::vector<Data::Point> free;
    for (const Data::Point& direction : CellSection::Directions()) {
        const Data::Point neighbor = point + direction;
        if (isFree(neighbor)) free.push_back(neighbor);
    }
    return free;
}

std::vector<Data::Point> FreePoints::Within(const IsFree& isFree, const Data::Point& point,
                                            std::int32_t radius) {
    Expansion expansion(isFree);
    expansion.Expand(point, radius);
    return std::move(expansion.result);
}
