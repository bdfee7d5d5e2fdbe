// The one place where a tile joins the board, and the ring of free slots around it.
// PlaceCellAt adds a made tile to the board at (x, y) turned by `rotation` and raises
// OnCellPlaced; RegenerateEmptyCells rebuilds the free slots for the head of the queue;
// MakeEmptyCell sets out one more slot and returns its scene object.
#pragma once

#include <cstdint>
#include <unordered_set>

#include "Data/Point.h"
#include "Runtime/Core/Event.h"

class CellBehaviour;
class EmptyCellBehaviour;

namespace Runtime {
class SceneObject;
}

class ICellPlaceSystem {
public:
    virtual ~ICellPlaceSystem() = default;

    virtual std::int32_t TotalCellsPlaced() const = 0;
    virtual const std::unordered_set<EmptyCellBehaviour*>& EmptyCells() const = 0;
    // The free slot at the point, or null. By default a walk over EmptyCells.
    virtual EmptyCellBehaviour* EmptyCellAt(const Data::Point& point) const;
    virtual void PlaceCellAt(CellBehaviour& cell, std::int32_t x, std::int32_t y,
                             std::int32_t rotation) = 0;
    virtual void RegenerateEmptyCells() = 0;
    virtual void DestroyEmptyCells() = 0;
    virtual Runtime::SceneObject& MakeEmptyCell(std::int32_t x, std::int32_t y) = 0;
    virtual Runtime::Event<CellBehaviour*>& OnCellPlaced() = 0;
};
