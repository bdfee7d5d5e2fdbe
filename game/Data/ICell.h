// A tile as the board logic sees it: where it stands, which section faces each direction
// (after its rotation), the section it carries across the whole tile, and its authored,
// unrotated sections. Region walks and placement rules work on this interface only.
#pragma once

#include <vector>

#include "Data/CellSections.h"
#include "Data/Point.h"

class ICell {
public:
    virtual ~ICell() = default;

    virtual Data::Point Point() const = 0;
    virtual void SetPoint(const Data::Point& point) = 0;
    // Direction -> section, shifted by the tile's rotation.
    virtual const CellSections& Sections() const = 0;
    // A section that joins every edge of the tile showing it, or nullptr.
    virtual const CellSection* PassthroughFilter() const = 0;
    // The authored sections in direction order 0 to 5, unrotated.
    virtual const std::vector<const CellSection*>& RawSections() const = 0;
};
