#include "Systems/CellPlaceSystem/TemplateFits.h"

#include <algorithm>

#include "Definitions/CellSection.h"

void TemplateFits::NoteChanged(const Data::Point& point) {
    log.push_back(point);
    for (const Data::Point& direction : CellSection::Directions()) log.push_back(point + direction);
}

void TemplateFits::NoteChanged(const std::vector<Data::Point>& points) {
    log.insert(log.end(), points.begin(), points.end());
}

void TemplateFits::Clear() {
    log.clear();
    ++epoch;
}

const std::unordered_set<Data::Point>& TemplateFits::Fitting(
    const Runtime::ObjectTemplate* cellTemplate, ICell& probe, const FreeSlotCandidates& candidates,
    ICellPlaceRulesSystem& rules) {
    Trim(candidates.Points().size());
    auto fits = [&](const Data::Point& point) {
        probe.SetPoint(point);
        return !rules.GetAvailableRotations(probe).empty();
    };
    Kept& entry = kept[cellTemplate];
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
