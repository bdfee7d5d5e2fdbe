#include "Systems/CellPreviewSystem/CellPreviewViewSystem.h"

#include <cstdint>
#include <string>
#include <unordered_set>

#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Grid/GridBehaviour.h"
#include "Runtime/Scene/SceneObject.h"
#include "Systems/CellsProviderSystem/Creative/CreativeCellsProvider.h"

void CellPreviewViewSystem::Initialize() {
    gridBehaviour = gridCreateSystem->Grid();
    placed = cellPlaceSystem->OnCellPlaced().Subscribe([this](CellBehaviour*) { ClearOutlines(); });
    previewed = cellPreviewSystem->OnPreview().Subscribe(
        [this](CellBehaviour* cell) { GenerateOutlines(cell); });
    rotated = cellPreviewSystem->OnPreviewRotate().Subscribe([this](CellBehaviour* cell) {
        GenerateOutlines(cell);
        if (soundsSystem && cellRotateSound)
            soundsSystem->PlayClip(cellRotateSound, soundVolume, true);
    });
    if (CreativeCellsProvider* creative = cellsProvider.Get()) {
        skipSource = creative;
        skipped = creative->OnCellSkipped.Subscribe(
            [this](CellBehaviour* cell) { GenerateOutlines(cell); });
    }
}

void CellPreviewViewSystem::OnDestroyed() {
    if (cellPlaceSystem) cellPlaceSystem->OnCellPlaced().Unsubscribe(placed);
    if (cellPreviewSystem) {
        cellPreviewSystem->OnPreview().Unsubscribe(previewed);
        cellPreviewSystem->OnPreviewRotate().Unsubscribe(rotated);
    }
    if (CreativeCellsProvider* creative = skipSource.Get())
        creative->OnCellSkipped.Unsubscribe(skipped);
}

Runtime::Outline* CellPreviewViewSystem::OutlineOf(const CellBehaviour& cell) {
    return cell.Owner().GetComponentInChildren<Runtime::Outline>(true);
}

CellPreviewViewSystem::KnownOutline* CellPreviewViewSystem::BoardOutlineOf(CellBehaviour& cell) {
    KnownOutline& known = boardOutlines[&cell];
    if (known.tile.Get() != &cell || (known.found && !known.outline)) {
        Runtime::Outline* outline = OutlineOf(cell);
        known = {&cell, outline, outline != nullptr, known.generation};
    }
    return &known;
}

void CellPreviewViewSystem::ClearOutlines() {
    for (const Shown& shown : outlines)
        if (Runtime::Outline* outline = shown.outline.Get()) outline->SetEnabled(false);
    outlines.clear();
}

std::vector<Runtime::Outline*> CellPreviewViewSystem::Outlines() const {
    std::vector<Runtime::Outline*> shown;
    for (const Shown& entry : outlines)
        if (Runtime::Outline* alive = entry.outline.Get()) shown.push_back(alive);
    return shown;
}

void CellPreviewViewSystem::GenerateOutlines(CellBehaviour* previewCell) {
    GridBehaviour* board = gridBehaviour.Get();
    if (!previewCell || !board) {
        ClearOutlines();
        return;
    }

    // The walk starts from the preview, so it stands in the grid for the walk's length.
    const Data::Point point = previewCell->Point();
    auto& grid = board->Grid();
    const bool putThere = !grid.CellExists(point);
    if (putThere) grid.Put(point, previewCell);

    // A turn of the preview mostly outlines the same tiles again: those keep their outline
    // on, and only the ones the new regions leave out are switched off.
    const std::uint64_t generation = ++outlineGeneration;
    std::vector<Shown> previous = std::move(outlines);
    outlines.clear();
    std::unordered_set<std::string> walked;
    for (const auto& entry : previewCell->Sections().Entries()) {
        const CellSection* section = entry.Value;
        if (!section || !walked.insert(section->Name()).second) continue;
        for (const Data::NeighborData& reached :
             board->GridVisitor().GetRecursiveConnectedNeighborsOf(point, {section})) {
            CellBehaviour* const* cell = grid.TryGet(reached.Point);
            KnownOutline* known = cell && *cell ? BoardOutlineOf(**cell) : nullptr;
            if (!known || !known->outline) continue;
            known->generation = generation;
            outlines.push_back({known->outline, known});
        }
    }

    if (putThere) grid.Remove(point);

    for (const Shown& shown : previous)
        if (Runtime::Outline* outline = shown.outline.Get();
            outline && shown.known->generation != generation)
            outline->SetEnabled(false);
    if (Runtime::Outline* own = OutlineOf(*previewCell)) {
        own->color = previewOutlineColor;
        own->SetEnabled(true);
    }
    for (const Shown& shown : outlines) {
        Runtime::Outline& outline = *shown.outline;
        outline.color = outlineColor;
        outline.SetEnabled(true);
    }
}
