// The preview of the next tile on a free slot: where it stands, its legal rotation now
// shown, and whether holding it may place it. OnPreview fires when a tile is previewed on
// a slot, OnPreviewRotate when the player turns it.
#pragma once

#include <cstdint>

#include "Data/Point.h"
#include "Runtime/Core/Event.h"

class CellBehaviour;
class EmptyCellBehaviour;

class ICellPreviewSystem {
public:
    virtual ~ICellPreviewSystem() = default;

    virtual Runtime::Event<CellBehaviour*>& OnPreview() = 0;
    virtual Runtime::Event<CellBehaviour*>& OnPreviewRotate() = 0;
    virtual bool LockedPlacement() const = 0;
    virtual void SetLockedPlacement(bool locked) = 0;
    virtual bool HasPreview() const = 0;
    // The rotation (0 to 5) the preview shows.
    virtual std::int32_t Rotation() const = 0;
    virtual CellBehaviour* PreviewCell() const = 0;
    // The free slot that the preview covers, or null.
    virtual EmptyCellBehaviour* ReplacedEmptyCell() const = 0;
    // Previews the head tile on the tapped free slot.
    virtual void PreviewCellAt(EmptyCellBehaviour& cell) = 0;
    // Previews the head tile at a board point (replacing a preview already shown).
    virtual void MakePreviewCell(const Data::Point& point) = 0;
};
