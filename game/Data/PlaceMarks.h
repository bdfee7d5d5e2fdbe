// A set of the places a grid files its points at (HashGrid::TryFind) that empties in
// constant time: every place carries the number of the round that marked it, so Clear only
// starts a new round. Region walks keep one and mark the tiles they reach, walk after
// walk, without hashing, clearing or allocating.
//   marks.Clear(grid.Places());   if (!marks.Contains(place)) marks.Mark(place);
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Data {

class PlaceMarks {
public:
    // Forgets every mark and makes room for the places below `places`.
    void Clear(std::size_t places) {
        if (++round == 0) {
            // The round number wrapped: old marks could match again, so wipe them once.
            std::fill(rounds.begin(), rounds.end(), 0u);
            round = 1;
        }
        if (rounds.size() < places) rounds.resize(places, 0u);
    }
    // Whether the place is marked in this round.
    bool Contains(std::size_t place) const {
        return place < rounds.size() && rounds[place] == round;
    }
    // A place beyond Clear's bound (a grid that grew since) is made room for.
    void Mark(std::size_t place) {
        if (place >= rounds.size()) rounds.resize(place + 1, 0u);
        rounds[place] = round;
    }

private:
    std::vector<std::uint32_t> rounds;  // by place: the round that marked it
    std::uint32_t round = 0;
};

}  // namespace Data
