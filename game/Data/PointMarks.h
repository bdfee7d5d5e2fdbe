// A set of points that empties in constant time: every slot carries the number of the
// round that marked it, so Clear only starts a new round. Region walks keep one and mark
// the tiles they reach, walk after walk, without clearing or allocating.
//   marks.Clear();   if (marks.Mark(point)) ...   // true the first time in this round
#pragma once

#include <cstdint>
#include <vector>

#include "Data/Point.h"

namespace Data {

class PointMarks {
public:
    // Forgets every mark.
    void Clear();
    // Whether the point is marked in this round. Inline: walks ask it for every edge.
    bool Contains(const Point& point) const {
        if (slots.empty()) return false;
        for (std::size_t i = Home(point);; i = (i + 1) & (slots.size() - 1)) {
            const Slot& slot = slots[i];
            if (slot.round != round) return false;
            if (slot.point == point) return true;
        }
    }
    // Marks the point; false when it was marked already.
    bool Mark(const Point& point);

private:
    struct Slot {
        Point point;
        std::uint32_t round = 0;
    };

    std::size_t Home(const Point& point) const {
        return static_cast<std::size_t>(point.Spread() >> 32) & (slots.size() - 1);
    }
    void Grow();

    std::vector<Slot> slots;  // open addressing, a power of two long, at most half full
    std::size_t count = 0;    // points marked in this round
    std::uint32_t round = 1;
};

}  // namespace Data
