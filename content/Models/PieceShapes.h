// The single pieces of the models: the hexagonal ground of every tile, the pieces in a
// tile's middle (bridge, lake, square, windmill, spring, pond) with their parts of another
// material (shores, sails), and the markers of a free slot and of the previewed tile.
// The bridge spans a road that enters at edges 1 and 4.
//   Models::PieceShapes::Ground(builder);
#pragma once

#include "Models/EdgeMask.h"
#include "Models/MeshBuilder.h"

namespace Models {

class PieceShapes {
public:
    static void Ground(MeshBuilder& builder);
    static void Bridge(MeshBuilder& builder);
    static void LakeWater(MeshBuilder& builder);
    // The lake's shore on the edges that no river enters.
    static void LakeShore(MeshBuilder& builder, EdgeMask dryEdges);
    static constexpr float LakeRadius = 0.22f;
    static void Square(MeshBuilder& builder);
    static void Windmill(MeshBuilder& builder);
    // The sails about their hub at the origin, turning about +Z.
    static void WindmillSails(MeshBuilder& builder);
    // Where the sails' hub sits on the windmill.
    static Vector3 SailsHub();
    static void Spring(MeshBuilder& builder);
    static void PondWater(MeshBuilder& builder);
    static void PondShore(MeshBuilder& builder);
    static void FreeSlot(MeshBuilder& builder);
    static void PreviewRing(MeshBuilder& builder);
};

}  // namespace Models
