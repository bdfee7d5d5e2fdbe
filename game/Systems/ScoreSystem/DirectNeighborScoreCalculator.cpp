#include "Systems/ScoreSystem/DirectNeighborScoreCalculator.h"

#include <algorithm>
#include <cstddef>
#include <vector>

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

// An order of points for the sorted list of counted members.
bool Before(const Data::Point& a, const Data::Point& b) {
    return a.x != b.x ? a.x < b.x : a.y < b.y;
}

}  // namespace

std::uint32_t DirectNeighborScoreCalculator::CalculateScoreForCell(
    GridBehaviour& gridEntity, const CellBehaviour& cell) const {
    // The union of the regions through the tile, first occurrence kept. A section shown
    // on several edges (or two sections of one name) gives the same walk, so each name is
    // walked once.
    const std::vector<const CellSection*> distinct = cell.SectionsByName();
    const std::size_t names = distinct.size();

    // A region holds each tile once, so a member is checked only against the regions summed
    // before its own: their points, kept sorted while another region follows.
    std::vector<Data::Point> counted;
    std::uint32_t total = static_cast<std::uint32_t>(TypeOf(cell).PlacementPoints());
    for (std::size_t i = 0; i < names; ++i) {
        const bool last = i + 1 == names;
        const std::size_t before = counted.size();
        for (const auto& [member, tile] : gridEntity.RegionThrough(cell.Point(), *distinct[i])) {
            if (i > 0 && std::binary_search(counted.begin(),
                                            counted.begin() + static_cast<std::ptrdiff_t>(before),
                                            member, Before))
                continue;
            total += static_cast<std::uint32_t>(TypeOf(*tile).AdjustPlacementPoints());
            if (!last) counted.push_back(member);
        }
        if (last) break;
        const auto added = counted.begin() + static_cast<std::ptrdiff_t>(before);
        std::sort(added, counted.end(), Before);
        std::inplace_merge(counted.begin(), added, counted.end(), Before);
    }
    return total;
}

std::shared_ptr<DirectNeighborScoreCalculator> DirectNeighborScoreCalculator::Read(
    const Runtime::AssetReader&) {
    return std::make_shared<DirectNeighborScoreCalculator>();
}
