#include "Systems/CellPlaceSystem/TemplateFits.h"

#include <algorithm>
#include <functional>

#include "Definitions/CellSection.h"

std::size_t TemplateFits::SurroundingsHash::operator()(const Surroundings& surroundings) const {
    std::size_t hash = surroundings.tiles;
    for (const CellSection* section : surroundings.shown)
        hash = hash * 1000003u ^ std::hash<const CellSection*>()(section);
    return hash;
}

// Works out what the point's neighbours show from the board, once after every change
// around it, and gives the number of that kind of surroundings.
std::uint32_t TemplateFits::KindAt(const Data::Point& point, Data::IGridVisitor& visitor) {
    auto found = kindAt.find(point);
    if (found != kindAt.end()) return found->second;
    Surroundings surroundings;
    const auto& directions = CellSection::Directions();
    for (const CellSectionEntry& entry : visitor.GetNeighborSections(point)) {
        // The entry is keyed by the direction from the neighbour back to the point.
        const auto at = std::find(directions.begin(), directions.end(), Data::Point() - entry.Key);
        const auto index = static_cast<std::size_t>(at - directions.begin());
        surroundings.shown[index] = entry.Value;
        surroundings.tiles |= static_cast<std::uint8_t>(1u << index);
    }
    const auto kind =
        kinds.try_emplace(surroundings, static_cast<std::uint32_t>(kinds.size())).first->second;
    kindAt.emplace(point, kind);
    return kind;
}

// The point's surroundings are read again when next needed: a tile that has just joined
// the board may not have its final rotation yet.
void TemplateFits::Note(const Data::Point& point) {
    kindAt.erase(point);
    log.push_back(point);
}

void TemplateFits::NoteChanged(const Data::Point& point) {
    Note(point);
    for (const Data::Point& direction : CellSection::Directions()) Note(point + direction);
}

void TemplateFits::NoteChanged(const std::vector<Data::Point>& points) {
    for (const Data::Point& point : points) Note(point);
}

void TemplateFits::Clear() {
    log.clear();
    kindAt.clear();
    ++epoch;
}

const std::unordered_set<Data::Point>& TemplateFits::Fitting(
    const Runtime::ObjectTemplate* cellTemplate, ICell& probe, const FreeSlotCandidates& candidates,
    ICellPlaceRulesSystem& rules, Data::IGridVisitor& visitor) {
    Trim(candidates.Points().size());
    Kept& entry = kept[cellTemplate];
    // Asks the rules about the point only for a kind of surroundings not met before.
    auto fits = [&](const Data::Point& point) {
        const std::uint32_t kind = KindAt(point, visitor);
        if (entry.answers.size() <= kind) entry.answers.resize(kinds.size(), -1);
        std::int8_t& answer = entry.answers[kind];
        if (answer < 0) {
            probe.SetPoint(point);
            answer = rules.GetAvailableRotations(probe).empty() ? 0 : 1;
        }
        return answer == 1;
    };
    const std::size_t behind = log.size() - entry.seen;
    if (entry.epoch != epoch || behind > candidates.Points().size()) {
        entry.fitting.clear();
        for (const auto& [point, offers] : candidates.Points())
            if (fits(point)) entry.fitting.insert(point);
    } else {
        for (std::size_t i = entry.seen; i < log.size(); ++i) {
            const Data::Point& point = log[i];
            if (candidates.Contains(point) && fits(point))
                entry.fitting.insert(point);
            else
                entry.fitting.erase(point);
        }
    }
    entry.epoch = epoch;
    entry.seen = log.size();
    return entry.fitting;
}

// Drops the part of the log that every template still kept has caught up on; a template
// so far behind that it will be worked out afresh anyway no longer holds the log back.
void TemplateFits::Trim(std::size_t candidateCount) {
    if (log.size() < 2 * candidateCount + 1024) return;
    std::size_t from = log.size();
    for (auto& [cellTemplate, entry] : kept) {
        if (entry.epoch != epoch) continue;
        if (log.size() - entry.seen > candidateCount)
            entry.epoch = 0;
        else
            from = std::min(from, entry.seen);
    }
    log.erase(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(from));
    for (auto& [cellTemplate, entry] : kept)
        if (entry.epoch == epoch) entry.seen -= from;
}
