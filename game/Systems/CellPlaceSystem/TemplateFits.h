// Whether a tile template has at least one legal rotation at a point, remembered per
// template and point until a tile is put at or next to that point (the rotation rules look
// at the six neighbours only). The free slots ask it for every candidate on every rebuild,
// so most answers come from memory.
//   if (fits.Fits(head, probe, point, rules)) ...;   fits.NoteChanged(placedPoint);
#pragma once

#include <cstdint>
#include <unordered_map>

#include "Data/ICell.h"
#include "Data/Point.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Systems/CellPlaceRulesSystem/ICellPlaceRulesSystem.h"

class TemplateFits {
public:
    // A tile was put at the point: the answers around it are asked again.
    void NoteChanged(const Data::Point& point);
    // Forget every answer.
    void Clear();

    // `probe` stands in for a tile of `cellTemplate`; it is moved to the point when the
    // rules must be asked.
    bool Fits(const Runtime::ObjectTemplate* cellTemplate, ICell& probe, const Data::Point& point,
              ICellPlaceRulesSystem& rules);

private:
    struct Answer {
        std::uint64_t version = 0;
        bool fits = false;
    };
    std::uint64_t VersionAt(const Data::Point& point) const;

    // Bumped for a point whenever a tile is put at it or next to it.
    std::unordered_map<Data::Point, std::uint64_t> versions;
    std::unordered_map<const Runtime::ObjectTemplate*, std::unordered_map<Data::Point, Answer>>
        answers;
    std::uint64_t nextVersion = 1;
};
