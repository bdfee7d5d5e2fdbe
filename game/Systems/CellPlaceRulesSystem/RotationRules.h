// Which of its six rotations a tile may take at its point: every edge must suit the tile
// it faces (Matches), and a strict edge may not face a neighbour's edge without a section.
// Only the tile's Point and authored sections count; it need not be on the board.
//   RotationRules<CellBehaviour> rules(grid);  auto legal = rules.GetAvailableRotations(tile);
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "Data/HashGrid.h"
#include "Data/ICell.h"
#include "Definitions/CellSection.h"

template <typename TCell>
class RotationRules {
public:
    explicit RotationRules(const Data::HashGrid<TCell*>& grid) : grid(grid) {}

    // The legal rotations 0 to 5 in ascending order; possibly none. Runs for every candidate
    // point of every turn, so it looks each neighbour up once and reads sections in place.
    std::vector<std::int32_t> GetAvailableRotations(const ICell& cell) const {
        const std::vector<const CellSection*>& raw = cell.RawSections();
        const auto& directions = CellSection::Directions();
        std::array<Facing, 6> facing;
        // A tile has six edges; a longer list would be a fault of its data, read no further.
        const auto n = static_cast<std::int32_t>(std::min(raw.size(), facing.size()));
        for (std::int32_t i = 0; i < n; ++i)
            facing[static_cast<std::size_t>(i)] =
                FacingAt(cell.Point(), directions[static_cast<std::size_t>(i)]);
        std::vector<std::int32_t> legal;
        for (std::int32_t rotation = 0; rotation < 6; ++rotation) {
            bool fits = true;
            // Turned by `rotation`, direction i shows the authored section (i - rotation) mod n.
            for (std::int32_t i = 0; i < n && fits; ++i)
                fits = facing[static_cast<std::size_t>(i)].Accepts(
                    raw[static_cast<std::size_t>(((i - rotation) % n + n) % n)]);
            if (fits) legal.push_back(rotation);
        }
        return legal;
    }

private:
    // What the tile beside an edge shows back towards it.
    struct Facing {
        bool neighbor = false;
        const CellSection* section = nullptr;
        // Every edge fits where no tile stands; a shown section must match; where the
        // neighbour shows nothing, only an edge that accepts nothing fits.
        bool Accepts(const CellSection* edge) const {
            if (!neighbor) return true;
            if (section != nullptr) return section->Matches(edge);
            return edge == nullptr || edge->Matches(nullptr);
        }
    };

    Facing FacingAt(const Data::Point& point, const Data::Point& direction) const {
        const Data::Point neighborPoint = point + direction;
        if (!grid.CellExists(neighborPoint)) return {};
        const ICell* neighbor = grid.Get(neighborPoint);
        if (neighbor == nullptr) return {};
        const CellSection* const* found = neighbor->Sections().Find(Data::Point() - direction);
        return {true, found ? *found : nullptr};
    }

    const Data::HashGrid<TCell*>& grid;
};
