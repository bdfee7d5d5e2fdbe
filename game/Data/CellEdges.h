// A tile's six edges and its passthrough filter as small name numbers, so that region walks
// compare names as integers and read one small record per tile. Every section name gets
// its number on first use (0 stands for no section); equal names get equal numbers, so
// two numbers are equal exactly when the sections are SameAs each other.
//   const Data::CellEdges& edges = cell.Edges();
//   std::uint8_t forestEdges = edges.Showing(Data::CellEdges::NameOf(forest));
#pragma once

#include <array>
#include <cstdint>

#include "Data/CellSections.h"

namespace Data {

struct CellEdges {
    using Name = std::uint16_t;
    static constexpr Name none = 0;

    // The number of the section's name; none for nullptr. Names are numbered on the main
    // thread, as all board logic runs there.
    static Name NameOf(const CellSection* section);
    // The record of a tile: for each of the six directions the first entry of `sections`
    // keyed by it (an edge without an entry shows nothing), and the passthrough filter.
    static CellEdges Of(const CellSections& sections, const CellSection* passthrough);

    // The edges (a bit per direction) that show the name.
    std::uint8_t Showing(Name name) const {
        std::uint8_t edges = 0;
        for (int d = 0; d < 6; ++d)
            if (sides[d] == name) edges |= static_cast<std::uint8_t>(1u << d);
        return edges;
    }
    // The edges that show any section.
    std::uint8_t Shown() const {
        std::uint8_t edges = 0;
        for (int d = 0; d < 6; ++d)
            if (sides[d] != none) edges |= static_cast<std::uint8_t>(1u << d);
        return edges;
    }

    std::array<Name, 6> sides{};  // by direction index
    Name passthrough = none;
};

}  // namespace Data
