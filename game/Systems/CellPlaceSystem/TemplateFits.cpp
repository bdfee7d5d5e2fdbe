#include "Systems/CellPlaceSystem/TemplateFits.h"

#include "Definitions/CellSection.h"

void TemplateFits::NoteChanged(const Data::Point& point) {
    const std::uint64_t version = nextVersion++;
    for (const Data::Point& direction : CellSection::Directions())
        versions[point + direction] = version;
    // A point that holds a tile is never asked about again while it does: what was kept
    // for it goes, so memory follows the free points around the board.
    versions[point] = version;
    for (auto& [cellTemplate, known] : answers) known.erase(point);
}

void TemplateFits::Clear() {
    versions.clear();
    answers.clear();
}

std::uint64_t TemplateFits::VersionAt(const Data::Point& point) const {
    auto found = versions.find(point);
    return found == versions.end() ? 0 : found->second;
}

bool TemplateFits::Fits(const Runtime::ObjectTemplate* cellTemplate, ICell& probe,
                        const Data::Point& point, ICellPlaceRulesSystem& rules) {
    const std::uint64_t version = VersionAt(point);
    auto& known = answers[cellTemplate];
    auto found = known.find(point);
    if (found != known.end() && found->second.version == version) return found->second.fits;
    probe.SetPoint(point);
    const bool fits = !rules.GetAvailableRotations(probe).empty();
    known[point] = Answer{version, fits};
    return fits;
}
