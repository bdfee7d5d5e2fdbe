#include "Systems/CellPreviewSystem/CellPreviewViewSystem.h"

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

Runtime::Outline* CellPreviewViewSystem::BoardOutlineOf(CellBehaviour& cell) {
    KnownOutline& known = boardOutlines[&cell];
    if (known.tile.Get() != &cell || (known.found && !known.outline)) {
        Runtime::Outline* outline = OutlineOf(cell);
        known = {&cell, outline, outline != nullptr};
    }
    return known.outline.Get();
}

void CellPreviewViewSystem::ClearOutlines() {
    for (const auto& outline : outlines)
        if (Runtime::Outline* shown = outline.Get()) shown->SetEnabled(false);
    outlines.clear();
}

std::vector<Runtime::Outline*> CellPreviewViewSystem::Outlines() const {
    std::vector<Runtime::Outline*> shown;
    for (const auto& outline : outlines)
        if (Runtime::Outline* alive = outline.Get()) shown.push_back(alive);
    return shown;
}

void CellPreviewViewSystem::GenerateOutlines(CellBehaviour* previewCell) {
    ClearOutlines();
    GridBehaviour* board = gridBehaviour.Get();
    if (!previewCell || !board) return;

    // The walk starts from the preview, so it stands in the grid for the walk's length.
    const Data::Point point = previewCell->Point();
    auto& grid = board->Grid();
    const bool putThere = !grid.CellExists(point);
    if (putThere) grid.Put(point, previewCell);

    std::unordered_set<std::string> walked;
    for (const auto& entry : previewCell->Sections().Entries()) {
        const CellSection* section = entry.Value;
        if (!section || !walked.insert(section->Name()).second) continue;
        for (const Data::NeighborData& reached :
             board->GridVisitor().GetRecursiveConnectedNeighborsOf(point, {section})) {
            if (!grid.CellExists(reached.Point)) continue;
            CellBehaviour* cell = grid.Get(reached.Point);
            if (Runtime::Outline* outline = cell ? BoardOutlineOf(*cell) : nullptr)
                outlines.emplace_back(outline);
        }
    }

    if (putThere) grid.Remove(point);

    if (Runtime::Outline* own = OutlineOf(*previewCell)) {
        own->color = previewOutlineColor;
        own->SetEnabled(true);
    }
    for (const auto& outline : outlines) {
        outline->color = outlineColor;
        outline->SetEnabled(true);
    }
}
