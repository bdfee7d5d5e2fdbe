// The land that fills a tile's wedges (the triangle from the centre to an edge): fields of
// wheat rows, forests of cone trees, villages of gabled houses, and the open grass of edges
// that show no section. One layout per wedge, turned onto each edge of the set. On a tile
// whose middle is free (no line, no piece) the land runs in to the middle; otherwise it
// leaves the middle to them.
//   Models::MeshBuilder builder;
//   Models::AreaShapes::Fields(builder, Models::EdgeMask({0, 1, 2}), false);
#pragma once

#include "Models/EdgeMask.h"
#include "Models/MeshBuilder.h"

namespace Models {

class AreaShapes {
public:
    static void Fields(MeshBuilder& builder, EdgeMask edges, bool toMiddle);
    static void Forest(MeshBuilder& builder, EdgeMask edges, bool toMiddle);
    static void Village(MeshBuilder& builder, EdgeMask edges, bool toMiddle);
    static void OpenGrass(MeshBuilder& builder, EdgeMask edges, bool toMiddle);

    // Height of the top of a wedge's plot (the ground its trees and houses stand on).
    static float PlotTop();
};

}  // namespace Models
