/*
 * Keeps a tile's direction-to-section map in step with its authored sections and rotation, and
 * looks up its model and outline on demand. The setters here store their input, update the map and
 * only then call SectionsChanged, so whatever that call reaches reads the new state.
 */
#include "Entities/Cell/CellBehaviour.h"

#include <algorithm>

namespace {

std::vector<Data::Point> DirectionKeys() {
    return {CellSection::Directions().begin(), CellSection::Directions().end()};
}

}  // namespace

CellBehaviour::CellBehaviour() : sections(DirectionKeys(), {}) {}

void CellBehaviour::SetRawSections(std::vector<const CellSection*> value) {
    rawSections = std::move(value);
    sections = CellSections(DirectionKeys(), rawSections, cellRotation);
    SectionsChanged();
}

void CellBehaviour::SetCellRotation(std::int32_t value) {
    cellRotation = value;
    sections.SetShiftAmount(value);
    SectionsChanged();
}

Runtime::SceneObject* CellBehaviour::Model() {
    if (model) return model.Get();
    for (Runtime::SceneObject* child : Owner().Children()) {
        // A child already due for destruction is passed over, so a live one of the same name can
        // be found.
        if (child->Name() == "Model" && !child->IsDestroyPending()) {
            model = child;
            return child;
        }
    }
    return nullptr;
}

Runtime::Outline* CellBehaviour::Outline() {
    if (Runtime::Outline* kept = outline.Get()) return kept;
    // A search that found nothing is remembered, so later calls return null without walking the
    // children again.
    if (outlineLooked && !outlineFound) return nullptr;
    Runtime::Outline* found = Owner().GetComponentInChildren<Runtime::Outline>(true);
    outline = found;
    outlineLooked = true;
    outlineFound = found != nullptr;
    return found;
}

std::vector<const CellSection*> CellBehaviour::SectionsByName() const {
    std::vector<const CellSection*> named;
    for (const auto& entry : sections.Entries()) {
        const CellSection* section = entry.Value;
        if (section == nullptr) continue;
        // The first section of a name wins: forest, field, forest gives forest, field.
        if (std::none_of(named.begin(), named.end(),
                         [section](const CellSection* other) { return section->SameAs(other); }))
            named.push_back(section);
    }
    return named;
}
