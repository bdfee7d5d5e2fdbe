// The shape of one board cell as the models see it: a flat-topped hexagon whose edge i faces
// direction i (0 north, clockwise), with +X east and +Z north. Positions are in the tile's
// own frame, on the ground plane (x, z), for the board's cell size.
//   Runtime::Vector2 middle = Models::HexLayout::EdgeMidpoint(0);   // (0, apothem)
#pragma once

#include "Runtime/Core/Math.h"

namespace Models {

class HexLayout {
public:
    // Centre-to-corner distance of the board's cells.
    static constexpr float CellSize = 0.5f;
    // Centre-to-edge distance.
    static constexpr float Apothem = CellSize * 0.8660254f;
    // Height of a tile's grassy top above the table; features stand on it.
    static constexpr float GroundTop = 0.1f;

    // Unit vector from the centre through the middle of edge i (any integer, taken mod 6).
    static Runtime::Vector2 EdgeDirection(int edge);
    // Unit vector from the centre towards the corner between edge i and edge i + 1.
    static Runtime::Vector2 CornerDirection(int edge);
    // A direction given as degrees clockwise from north.
    static Runtime::Vector2 Direction(float degrees);
    static Runtime::Vector2 EdgeMidpoint(int edge, float scale = 1) {
        return EdgeDirection(edge) * (Apothem * scale);
    }
    static Runtime::Vector2 Corner(int edge, float scale = 1) {
        return CornerDirection(edge) * (CellSize * scale);
    }
    // A point of edge i's wedge (the triangle from the centre to the edge) in the wedge's
    // own frame: `across` along the edge (positive clockwise), `out` from the centre.
    static Runtime::Vector2 InWedge(int edge, float across, float out);
};

}  // namespace Models
