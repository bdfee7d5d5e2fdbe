#include "Entities/Cell/CellBehaviour.h"

namespace {

std::vector<Data::Point> DirectionKeys() {
    return {CellSection::Directions().begin(), CellSection::Directions().end()};
}

}  // namespace

CellBehaviour::CellBehaviour() : sections(DirectionKeys(), {}) {}

void CellBehaviour::SetRawSections(std::vector<const CellSection*> value) {
    rawSections = std::move(value);
    sections = CellSections(DirectionKeys(), rawSections, cellRotation);
}

void CellBehaviour::SetCellRotation(std::int32_t value) {
    cellRotation = value;
    sections.SetShiftAmount(value);
}

Runtime::SceneObject* CellBehaviour::Model() {
    if (model) return model.Get();
    for (Runtime::SceneObject* child : Owner().Children()) {
        if (child->Name() == "Model" && !child->IsDestroyPending()) {
            model = child;
            return child;
        }
    }
    return nullptr;
}

Runtime::Outline* CellBehaviour::Outline() {
    if (Runtime::Outline* kept = outline.Get()) return kept;
    if (outlineLooked && !outlineFound) return nullptr;
    Runtime::Outline* found = Owner().GetComponentInChildren<Runtime::Outline>(true);
    outline = found;
    outlineLooked = true;
    outlineFound = found != nullptr;
    return found;
}
