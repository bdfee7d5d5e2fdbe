// Which of its six rotations a tile may take at its point: every edge must suit the tile
// it faces (Matches), and a strict edge may not face a neighbour's edge without a section.
// Only the tile's Point and authored sections count; it need not be on the board.
//   RotationRules<CellBehaviour> rules(grid);  auto legal = rules.GetAvailableRotations(tile);
#pragma once

#include <cstdint>
#include <vector>

#include "Data/HashGrid.h"
#include "Definitions/CellSection.h"
#include "Entities/Cell/ICell.h"

template <typename TCell>
class RotationRules {
public:
    explicit RotationRules(const Data::HashGrid<TCell*>& grid) : grid(grid) {}

    // The legal rotations 0 to 5 in ascending order; possibly none. Runs for every candidate
    // point of every turn, so it reads the sections in place instead of building maps.
    std::vector<std::int32_t> GetAvailableRotations(const ICell& cell) const {
        const std::vector<const CellSection*>& raw = cell.RawSections();
        const auto& directions = CellSection::Directions();
        const auto n = static_cast<std::int32_t>(raw.size());
        std::vector<std::int32_t> legal;
        for (std::int32_t rotation = 0; rotation < 6; ++rotation) {
            bool fits = true;
            // Turned by `rotation`, direction i shows the authored section (i - rotation) mod n.
            for (std::int32_t i = 0; i < n && fits; ++i)
                fits = EdgeFits(cell.Point(), directions[static_cast<std::size_t>(i)],
                                raw[static_cast<std::size_t>(((i - rotation) % n + n) % n)]);
            if (fits) legal.push_back(rotation);
        }
        return legal;
    }

private:
    bool EdgeFits(const Data::Point& point, const Data::Point& direction,
                  const CellSection* section) const {
        const Data::Point neighborPoint = point + direction;
        if (!grid.CellExists(neighborPoint)) return true;
        const ICell* neighbor = grid.Get(neighborPoint);
        if (neighbor == nullptr) return true;
        const CellSection* const* found = neighbor->Sections().Find(Data::Point() - direction);
        const CellSection* facing = found ? *found : nullptr;
        if (facing != nullptr) return facing->Matches(section);
        return section == nullptr || section->Matches(nullptr);
    }

    const Data::HashGrid<TCell*>& grid;
};
