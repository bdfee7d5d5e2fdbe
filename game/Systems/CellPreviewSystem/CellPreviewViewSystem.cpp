#include "Systems/CellPreviewSystem/CellPreviewViewSystem.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "Data/HashGrid.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Grid/GridBehaviour.h"
#include "Runtime/Scene/SceneObject.h"
#include "Systems/CellsProviderSystem/Creative/CreativeCellsProvider.h"

namespace {

// Puts a tile into the board's grid at its point for the length of a walk, if the point is
// free, and takes it out again.
class StandIn {
public:
    StandIn(Data::HashGrid<CellBehaviour*>& grid, CellBehaviour& cell)
        : grid(grid), point(cell.Point()), put(!grid.CellExists(point)) {
        if (put) grid.Put(point, &cell);
    }
    ~StandIn() {
        if (put) grid.Remove(point);
    }
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

private:
    Data::HashGrid<CellBehaviour*>& grid;
    Data::Point point;
    bool put;
};

}  // namespace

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

std::optional<std::size_t> CellPreviewViewSystem::RegionSizeAt(CellBehaviour& cell,
                                                               const CellSection& section) {
    GridBehaviour* board = gridBehaviour.Get();
    if (!board || board->Grid().CellExists(cell.Point())) return std::nullopt;
    const StandIn standIn(board->Grid(), cell);
    return board->RegionThrough(cell.Point(), section).size();
}

void CellPreviewViewSystem::ClearOutlines() {
    for (const Shown& shown : outlines) shown.outline->SetEnabled(false);
    outlines.clear();
}

std::vector<Runtime::Outline*> CellPreviewViewSystem::Outlines() const {
    std::vector<Runtime::Outline*> shown;
    for (const Shown& entry : outlines) shown.push_back(entry.outline);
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

    // A turn of the preview mostly outlines the same tiles again: those keep their outline
    // on, and only the ones the new regions leave out are switched off.
    const std::uint64_t generation = ++outlineGeneration;
    std::swap(previousOutlines, outlines);
    outlines.clear();
    try {
        auto& grid = board->Grid();
        const StandIn standIn(grid, *previewCell);
        for (const CellSection* section : previewCell->SectionsByName()) {
            for (const auto& [reached, tile] : board->RegionThrough(point, *section)) {
                Runtime::Outline* outline = tile->Outline();
                if (!outline) continue;
                tile->outlinedBy = generation;
                outlines.push_back({outline, tile});
            }
        }
    } catch (...) {
        // The outlines still on stay listed, so that the next clearing switches them off.
        outlines.insert(outlines.end(), previousOutlines.begin(), previousOutlines.end());
        previousOutlines.clear();
        throw;
    }

    for (const Shown& shown : previousOutlines)
        if (shown.tile->outlinedBy != generation) shown.outline->SetEnabled(false);
    previousOutlines.clear();
    if (Runtime::Outline* own = previewCell->Outline()) {
        own->color = previewOutlineColor;
        own->SetEnabled(true);
    }
    for (const Shown& shown : outlines) {
        shown.outline->color = outlineColor;
        shown.outline->SetEnabled(true);
    }
}
