// Implemented by components on a tile that react when the tile is placed on the board.
#pragma once

class ICellPlaceListener {
public:
    virtual ~ICellPlaceListener() = default;
    virtual void OnPlaced() = 0;
};
