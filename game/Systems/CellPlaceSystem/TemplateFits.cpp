#include "Systems/CellPlaceSystem/TemplateFits.h"

#include <algorithm>
#include <functional>

#include "Definitions/CellSection.h"

std::size_t TemplateFits::SurroundingsHash::operator()(const Surroundings& surroundings) const {
    std::size_t hash = surroundings.tiles;
    for (const CellSection* section : surroundings.sections)
        hash = hash * 1000003u ^ std::hash<const CellSection*>()(section);
    return hash;
}

void TemplateFits::NoteChanged(const Data::Point& point) {
    noted.push_back(point);
    for (const Data::Point& direction : CellSection::Directions())
        noted.push_back(point + direction);
}

void TemplateFits::NoteChanged(const std::vector<Data::Point>& points) {
    noted.insert(noted.end(), points.begin(), points.end());
}

void TemplateFits::Clear() { everything = true; }

void TemplateFits::ForgetShown() {
    shown.clear();
    everything = true;
}

// What the point's neighbours show, read from the board, as the number of its kind.
std::uint32_t TemplateFits::KindOf(const Data::Point& point, Data::IGridVisitor& visitor) {
    Surroundings surroundings;
    const auto& directions = CellSection::Directions();
    for (const CellSectionEntry& entry : visitor.GetNeighborSections(point)) {
        // The entry is keyed by the direction from the neighbour back to the point.
        const auto at = std::find(directions.begin(), directions.end(), Data::Point() - entry.Key);
        const auto index = static_cast<std::size_t>(at - directions.begin());
        surroundings.sections[index] = entry.Value;
        surroundings.tiles |= static_cast<std::uint8_t>(1u << index);
    }
    const auto [kind, added] =
        kinds.try_emplace(surroundings, static_cast<std::uint32_t>(kinds.size()));
    if (added) {
        pointsOfKind.emplace_back();
        placeInOccupied.push_back(0);
    }
    return kind->second;
}

// Files the point under its kind now if it is a candidate, and nowhere if it is not.
void TemplateFits::File(const Data::Point& point, const FreeSlotCandidates& candidates,
                        Data::IGridVisitor& visitor) {
    if (auto found = kindAt.find(point); found != kindAt.end()) {
        const std::uint32_t kind = found->second;
        pointsOfKind[kind].erase(point);
        kindAt.erase(found);
        if (pointsOfKind[kind].empty()) {
            // The last kind met takes the place of the one that has no points now.
            const std::uint32_t moved = occupied.back();
            occupied[placeInOccupied[kind]] = moved;
            placeInOccupied[moved] = placeInOccupied[kind];
            occupied.pop_back();
        }
    }
    if (!candidates.Contains(point)) return;
    const std::uint32_t kind = KindOf(point, visitor);
    kindAt.emplace(point, kind);
    if (pointsOfKind[kind].empty()) {
        placeInOccupied[kind] = static_cast<std::uint32_t>(occupied.size());
        occupied.push_back(kind);
    }
    pointsOfKind[kind].insert(point);
}

// The rules' answer for the kind, asked at one of its points the first time.
bool TemplateFits::Fits(Answers& known, std::uint32_t kind, ICell& probe,
                        ICellPlaceRulesSystem& rules) {
    if (kind < known.size() && known[kind] >= 0) return known[kind] == 1;
    if (known.size() <= kind) known.resize(kinds.size(), -1);
    probe.SetPoint(*pointsOfKind[kind].begin());
    known[kind] = rules.GetAvailableRotations(probe).empty() ? 0 : 1;
    return known[kind] == 1;
}

void TemplateFits::Update(const Runtime::ObjectTemplate* cellTemplate, ICell& probe,
                          const FreeSlotCandidates& candidates, ICellPlaceRulesSystem& rules,
                          Data::IGridVisitor& visitor, std::vector<Data::Point>& appear,
                          std::vector<Data::Point>& leave) {
    // The points whose showing may change.
    std::vector<Data::Point> looked;
    if (everything) {
        kindAt.clear();
        for (auto& points : pointsOfKind) points.clear();
        occupied.clear();
        for (const auto& [point, offers] : candidates.Points()) {
            File(point, candidates, visitor);
            looked.push_back(point);
        }
        looked.insert(looked.end(), shown.begin(), shown.end());
        everything = false;
    } else {
        for (const Data::Point& point : noted) File(point, candidates, visitor);
        looked = noted;
        // Another template: the kinds it answers otherwise than the last one change sides,
        // all their points at once.
        if (shownFor != cellTemplate) {
            Answers* before = shownFor ? &answers[shownFor] : nullptr;
            Answers& now = answers[cellTemplate];
            for (const std::uint32_t kind : occupied) {
                const auto& points = pointsOfKind[kind];
                const std::int8_t old =
                    before && kind < before->size() ? (*before)[kind] : std::int8_t{-1};
                if (old < 0) {
                    looked.insert(looked.end(), points.begin(), points.end());
                    continue;
                }
                // Most kinds have been answered alike by both: no call for them.
                if (kind < now.size() && now[kind] == old) continue;
                const bool fits = Fits(now, kind, probe, rules);
                if ((old == 1) != fits)
                    for (const Data::Point& point : points) Show(point, fits, appear, leave);
            }
        }
    }
    noted.clear();
    shownFor = cellTemplate;

    // A point looked at twice is found as it was left the first time.
    Answers& now = answers[cellTemplate];
    for (const Data::Point& point : looked) {
        auto kind = kindAt.find(point);
        Show(point, kind != kindAt.end() && Fits(now, kind->second, probe, rules), appear, leave);
    }
}

void TemplateFits::Show(const Data::Point& point, bool fits, std::vector<Data::Point>& appear,
                        std::vector<Data::Point>& leave) {
    if (fits) {
        if (shown.insert(point).second) appear.push_back(point);
    } else if (shown.erase(point) != 0) {
        leave.push_back(point);
    }
}
