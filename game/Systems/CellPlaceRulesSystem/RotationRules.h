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

    // The legal rotations 0 to 5 in ascending order; possibly none.
    std::vector<std::int32_t> GetAvailableRotations(const ICell& cell) const {
        CellSections turned(Directions(), cell.RawSections());
        std::vector<std::int32_t> legal;
        for (std::int32_t rotation = 0; rotation < 6; ++rotation) {
            turned.SetShiftAmount(rotation);
            bool fits = true;
            for (const auto& entry : turned.Entries()) {
                if (!EdgeFits(cell.Point(), entry.Key, entry.Value)) {
                    fits = false;
                    break;
                }
            }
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
        const Data::Point back = Data::Point() - direction;
        const CellSection* facing = nullptr;
        for (const auto& entry : neighbor->Sections().Entries())
            if (entry.Key == back) facing = entry.Value;
        if (facing != nullptr) return facing->Matches(section);
        return section == nullptr || section->Matches(nullptr);
    }

    static std::vector<Data::Point> Directions() {
        return {CellSection::Directions().begin(), CellSection::Directions().end()};
    }

    const Data::HashGrid<TCell*>& grid;
};
