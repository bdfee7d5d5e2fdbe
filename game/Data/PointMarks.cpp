/*
 * Inserts points into an open-addressed table by linear probing, where a slot whose round is not
 * the current one counts as free.
 */
#include "Data/PointMarks.h"

namespace Data {

void PointMarks::Clear() {
    count = 0;
    if (++round != 0) return;
    // The round number wrapped: old marks could match again, so wipe them once.
    for (Slot& slot : slots) slot.round = 0;
    round = 1;
}

bool PointMarks::Mark(const Point& point) {
    if ((count + 1) * 2 > slots.size()) Grow();
    for (std::size_t i = Home(point);; i = (i + 1) & (slots.size() - 1)) {
        Slot& slot = slots[i];
        // Nothing is removed within a round, so the first free slot proves the point absent;
        // staying half empty guarantees one.
        if (slot.round != round) {
            slot = {point, round};
            ++count;
            return true;
        }
        if (slot.point == point) return false;
    }
}

void PointMarks::Grow() {
    std::vector<Slot> old;
    old.swap(slots);
    slots.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    const std::uint32_t marked = round;
    count = 0;
    round = 1;
    for (const Slot& slot : old)
        if (slot.round == marked) Mark(slot.point);
}

}  // namespace Data
