// The candidate points where a tile template has at least one legal rotation, kept per
// template. The rotation rules look at a point's six neighbours only, so a placement
// changes the answer only next to the new tile, and only where a point became or stopped
// being a candidate; those points are noted once, and each template catches up on what was
// noted since it was last asked. A template asked again after a long time, or after the
// candidates were rebuilt, is worked out over every candidate.
//   fits.NoteChanged(placedPoint);   fits.NoteChanged(candidates.Changed());
//   for (const Data::Point& p : fits.Fitting(head, probe, candidates, rules)) ...
#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Data/Point.h"
#include "Entities/Cell/ICell.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Systems/CellPlaceRulesSystem/ICellPlaceRulesSystem.h"
#include "Systems/CellPlaceSystem/FreeSlotCandidates.h"

class TemplateFits {
public:
    // A tile was put at the point: the answers next to it may change.
    void NoteChanged(const Data::Point& point);
    // These points became or stopped being candidates.
    void NoteChanged(const std::vector<Data::Point>& points);
    // Forget every answer.
    void Clear();

    // `probe` stands in for a tile of `cellTemplate`; it is moved to the points that must be
    // asked about.
    const std::unordered_set<Data::Point>& Fitting(const Runtime::ObjectTemplate* cellTemplate,
                                                   ICell& probe,
                                                   const FreeSlotCandidates& candidates,
                                                   ICellPlaceRulesSystem& rules);

private:
    struct Kept {
        std::uint64_t epoch = 0;
        std::size_t seen = 0;  // how much of the log it has caught up on
        std::unordered_set<Data::Point> fitting;
    };
    void Trim(std::size_t candidateCount);

    // The points noted since the log was last trimmed, in order.
    std::vector<Data::Point> log;
    // Answers kept from another epoch are stale.
    std::uint64_t epoch = 1;
    std::unordered_map<const Runtime::ObjectTemplate*, Kept> kept;
};
