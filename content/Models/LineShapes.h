// The lines that cross a tile from edge to edge: rivers (the water, and the raised banks
// along it) and roads (a paved strip with stones along its sides). Two edges are joined by
// one smooth curve through the middle; one edge, or three and more, run straight to the
// middle and meet there.
//   Models::LineShapes::Road(builder, Models::EdgeMask({0, 3}));
#pragma once

#include "Models/EdgeMask.h"
#include "Models/MeshBuilder.h"

namespace Models {

class LineShapes {
public:
    static void Water(MeshBuilder& builder, EdgeMask edges);
    // Banks that stop at `stop` from the middle (0: run to it), where a lake takes over.
    static void Banks(MeshBuilder& builder, EdgeMask edges, float stop = 0);
    static void Road(MeshBuilder& builder, EdgeMask edges);

    // Height of the water's surface.
    static float WaterTop();
};

}  // namespace Models
