/*
 * Fallback lookup without an index by point; its cost grows with the number of slots.
 */
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"

#include "Entities/Cell/EmptyCellBehaviour.h"

EmptyCellBehaviour* ICellPlaceSystem::EmptyCellAt(const Data::Point& point) const {
    for (EmptyCellBehaviour* slot : EmptyCells())
        if (slot->Point() == point) return slot;
    return nullptr;
}
