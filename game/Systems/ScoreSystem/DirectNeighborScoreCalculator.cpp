#include "Systems/ScoreSystem/DirectNeighborScoreCalculator.h"

#include <unordered_set>
#include <vector>

#include "Data/NeighborData.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Grid/GridBehaviour.h"
#include "Runtime/Core/Errors.h"
#include "Runtime/Core/TextForm.h"

namespace {

// A tile without a type is a content fault: say which tile it is.
const CellType& TypeOf(const CellBehaviour& cell) {
    if (!cell.CellType())
        throw Runtime::InvalidOperationError(
            Runtime::Format("Cell {0} has no cell type", cell.ToString()));
    return *cell.CellType();
}

}  // namespace

std::uint32_t DirectNeighborScoreCalculator::CalculateScoreForCell(
    GridBehaviour& gridEntity, const CellBehaviour& cell) const {
    // The union of the regions through the tile, first occurrence kept. A section shown
    // on several edges (or two sections of one name) gives the same walk, so each name is
    // walked once.
    std::vector<const CellSection*> walked;
    std::unordered_set<Data::Point> members;
    std::uint32_t total = static_cast<std::uint32_t>(TypeOf(cell).PlacementPoints());
    const auto& grid = gridEntity.Grid();
    for (const auto& entry : cell.Sections().Entries()) {
        const CellSection* section = entry.Value;
        if (section == nullptr) continue;
        bool seenName = false;
        for (const CellSection* other : walked) seenName = seenName || section->SameAs(other);
        if (seenName) continue;
        walked.push_back(section);
        for (const Data::NeighborData& member : gridEntity.RegionThrough(cell.Point(), *section)) {
            if (!members.insert(member.Point).second) continue;
            total +=
                static_cast<std::uint32_t>(TypeOf(*grid.Get(member.Point)).AdjustPlacementPoints());
        }
    }
    return total;
}

std::shared_ptr<DirectNeighborScoreCalculator> DirectNeighborScoreCalculator::Read(
    const Runtime::AssetReader&) {
    return std::make_shared<DirectNeighborScoreCalculator>();
}
