#include "Systems/CellPreviewSystem/CellPreviewViewSystem.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Grid/GridBehaviour.h"
#include "Runtime/Scene/SceneObject.h"
#include "Systems/CellsProviderSystem/Creative/CreativeCellsProvider.h"

void CellPreviewViewSystem::Initialize() {
    gridBehaviour = gridCreateSystem->Grid();
    if (GridBehaviour* board = gridBehaviour.Get())
        added = board->OnCellAdded.Subscribe([this](CellBehaviour*) { ++boardAdds; });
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
    if (GridBehaviour* board = gridBehaviour.Get()) board->OnCellAdded.Unsubscribe(added);
    if (cellPlaceSystem) cellPlaceSystem->OnCellPlaced().Unsubscribe(placed);
    if (cellPreviewSystem) {
        cellPreviewSystem->OnPreview().Unsubscribe(previewed);
        cellPreviewSystem->OnPreviewRotate().Unsubscribe(rotated);
    }
    if (CreativeCellsProvider* creative = skipSource.Get())
        creative->OnCellSkipped.Unsubscribe(skipped);
}

void CellPreviewViewSystem::KeepRegionsFor(const Data::Point& point) {
    // Tiles join the board only through AddCell and never leave it; the preview and a quest
    // counting its region stand in the grid only for the length of a walk.
    const std::size_t boardSize = gridBehaviour->Grid().Count();
    if (point == regionsPoint && boardSize == regionsBoardSize && boardAdds == regionsBoardAdds)
        return;
    regions.clear();
    regionsPoint = point;
    regionsBoardSize = boardSize;
    regionsBoardAdds = boardAdds;
}

const CellPreviewViewSystem::PreviewRegion& CellPreviewViewSystem::RegionAt(
    GridBehaviour& board, const Data::Point& point, const CellSection& section) {
    Data::IGridVisitor& visitor = board.GridVisitor();
    const Data::GridVisitorQuery query{&section};
    std::uint8_t joined = 0;
    const auto& directions = CellSection::Directions();
    for (std::size_t d = 0; d < directions.size(); ++d)
        if (visitor.AreConnected(point, point + directions[d], query)) joined |= 1u << d;
    for (const PreviewRegion& region : regions)
        if (region.joined == joined && region.sectionName == section.Name()) return region;

    PreviewRegion& region = regions.emplace_back();
    region.sectionName = section.Name();
    region.joined = joined;
    if (joined == 0) return region;  // a tile that joins no neighbour is a region alone
    const auto& grid = board.Grid();
    for (const Data::NeighborData& reached : visitor.GetRecursiveConnectedNeighborsOf(point, query))
        if (CellBehaviour* const* cell = grid.TryGet(reached.Point); cell && *cell)
            region.tiles.push_back(*cell);
    return region;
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
    KeepRegionsFor(point);
    const bool putThere = !grid.CellExists(point);
    if (putThere) grid.Put(point, previewCell);

    // A turn of the preview mostly outlines the same tiles again: those keep their outline
    // on, and only the ones the new regions leave out are switched off.
    const std::uint64_t generation = ++outlineGeneration;
    std::swap(previousOutlines, outlines);
    outlines.clear();
    std::vector<const CellSection*> walked;
    try {
        for (const auto& entry : previewCell->Sections().Entries()) {
            const CellSection* section = entry.Value;
            if (!section) continue;
            bool seenName = false;
            for (const CellSection* other : walked) seenName = seenName || section->SameAs(other);
            if (seenName) continue;
            walked.push_back(section);
            for (CellBehaviour* tile : RegionAt(*board, point, *section).tiles) {
                Runtime::Outline* outline = tile->Outline();
                if (!outline) continue;
                tile->outlinedBy = generation;
                outlines.push_back({outline, tile});
            }
        }
    } catch (...) {
        if (putThere) grid.Remove(point);
        throw;
    }
    if (putThere) grid.Remove(point);

    for (const Shown& shown : previousOutlines)
        if (Runtime::Outline* outline = shown.outline.Get();
            outline && shown.tile->outlinedBy != generation)
            outline->SetEnabled(false);
    previousOutlines.clear();
    if (Runtime::Outline* own = previewCell->Outline()) {
        own->color = previewOutlineColor;
        own->SetEnabled(true);
    }
    for (const Shown& shown : outlines) {
        Runtime::Outline& outline = *shown.outline;
        outline.color = outlineColor;
        outline.SetEnabled(true);
    }
}
