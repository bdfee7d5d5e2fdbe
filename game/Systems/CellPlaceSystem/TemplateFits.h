// The candidate points where a tile template has at least one legal rotation, kept per
// template. The rotation rules read only what the six neighbouring tiles show towards a
// point, so a placement changes the answer only next to the new tile, and only where a
// point became or stopped being a candidate; those points are noted once, and each template
// catches up on what was noted since it was last asked. The rules are asked once per
// template and kind of surroundings (what the six neighbours show towards a point); points
// with the same surroundings share the answer. A template asked again after a long time, or
// after the candidates were rebuilt, is worked out over every candidate.
//   fits.NoteChanged(placedPoint);   fits.NoteChanged(candidates.Changed());
//   for (const Data::Point& p : fits.Fitting(head, probe, candidates, rules, visitor)) ...
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Data/IGridVisitor.h"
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
                                                   ICellPlaceRulesSystem& rules,
                                                   Data::IGridVisitor& visitor);

private:
    // What the six neighbours of a point show towards it: for each direction, whether a
    // tile stands there and the section it shows back (possibly none).
    struct Surroundings {
        std::array<const CellSection*, 6> shown{};
        std::uint8_t tiles = 0;
        bool operator==(const Surroundings&) const = default;
    };
    struct SurroundingsHash {
        std::size_t operator()(const Surroundings& surroundings) const;
    };
    struct Kept {
        std::uint64_t epoch = 0;
        std::size_t seen = 0;  // how much of the log it has caught up on
        std::unordered_set<Data::Point> fitting;
        // By kind of surroundings: unknown (-1), does not fit (0), fits (1).
        std::vector<std::int8_t> answers;
    };
    std::uint32_t KindAt(const Data::Point& point, Data::IGridVisitor& visitor);
    void Note(const Data::Point& point);
    void Trim(std::size_t candidateCount);

    // The points noted since the log was last trimmed, in order.
    std::vector<Data::Point> log;
    // Answers kept from another epoch are stale.
    std::uint64_t epoch = 1;
    std::unordered_map<const Runtime::ObjectTemplate*, Kept> kept;
    // Each kind of surroundings met, numbered; and the kind around each point, as long as
    // nothing changed beside it.
    std::unordered_map<Surroundings, std::uint32_t, SurroundingsHash> kinds;
    std::unordered_map<Data::Point, std::uint32_t> kindAt;
};
