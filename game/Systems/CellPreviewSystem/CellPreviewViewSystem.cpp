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

    PreviewRegion region{section.Name(), joined, 0, {}};
    // A tile that joins no neighbour is a region alone.
    if (joined != 0) {
        const auto& grid = board.Grid();
        for (const Data::NeighborData& reached :
             visitor.GetRecursiveConnectedNeighborsOf(point, query)) {
            ++region.size;
            CellBehaviour* tile = grid.Get(reached.Point);
            if (Runtime::Outline* outline = tile->Outline())
                region.outlined.push_back({outline, tile});
        }
    }
    return regions.emplace_back(std::move(region));
}

std::optional<std::size_t> CellPreviewViewSystem::RegionSizeAt(CellBehaviour& cell,
                                                               const CellSection& section) {
    GridBehaviour* board = gridBehaviour.Get();
    if (!board || board->Grid().CellExists(cell.Point())) return std::nullopt;
    KeepRegionsFor(cell.Point());
    const StandIn standIn(board->Grid(), cell);
    return RegionAt(*board, cell.Point(), section).size;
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
    KeepRegionsFor(point);

    // A turn of the preview mostly outlines the same tiles again: those keep their outline
    // on, and only the ones the new regions leave out are switched off.
    const std::uint64_t generation = ++outlineGeneration;
    std::swap(previousOutlines, outlines);
    outlines.clear();
    std::vector<const CellSection*> walked;
    try {
        const StandIn standIn(board->Grid(), *previewCell);
        for (const auto& entry : previewCell->Sections().Entries()) {
            const CellSection* section = entry.Value;
            if (!section) continue;
            bool seenName = false;
            for (const CellSection* other : walked) seenName = seenName || section->SameAs(other);
            if (seenName) continue;
            walked.push_back(section);
            for (const Shown& shown : RegionAt(*board, point, *section).outlined) {
                shown.tile->outlinedBy = generation;
                outlines.push_back(shown);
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
