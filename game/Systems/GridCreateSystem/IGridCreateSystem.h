// Who created the board of the running game: Grid is the board once the system has
// initialised (null before).
#pragma once

class GridBehaviour;

class IGridCreateSystem {
public:
    virtual ~IGridCreateSystem() = default;
    virtual GridBehaviour* Grid() const = 0;
};
