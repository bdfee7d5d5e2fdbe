// A tile as the board logic sees it: where it stands, which section faces each direction
// (after its rotation), the section it carries across the whole tile, and its authored,
// unrotated sections. Region walks and placement rules work on this interface only.
// A tile whose sections or passthrough filter change after it was made calls
// SectionsChanged(), so that the edges region walks read follow them.
#pragma once

#include <vector>

#include "Data/CellEdges.h"
#include "Data/CellSections.h"
#include "Data/Point.h"

// Aligned so that the edges below never straddle two cache lines: walks read them for every
// tile they reach.
class alignas(32) ICell {
public:
    virtual ~ICell() = default;

    virtual Data::Point Point() const = 0;
    virtual void SetPoint(const Data::Point& value) = 0;
    // Direction -> section, shifted by the tile's rotation.
    virtual const CellSections& Sections() const = 0;
    // A section that joins every edge of the tile showing it, or nullptr.
    virtual const CellSection* PassthroughFilter() const = 0;
    // The authored sections in direction order 0 to 5, unrotated.
    virtual const std::vector<const CellSection*>& RawSections() const = 0;

    // Sections() and PassthroughFilter() as name numbers, read from the tile itself without
    // a virtual call: region walks read it for every tile they reach. Made on first use
    // and again after SectionsChanged().
    const Data::CellEdges& Edges() const {
        if (!edgesKnown) KnowEdges();
        return edges;
    }

protected:
    // Says that Sections() or PassthroughFilter() now answer differently.
    void SectionsChanged() { edgesKnown = false; }

private:
    void KnowEdges() const {
        edges = Data::CellEdges::Of(Sections(), PassthroughFilter());
        edgesKnown = true;
    }

    mutable Data::CellEdges edges;
    mutable bool edgesKnown = false;
};
