/*
 * Joins two halves that meet only in a mesh's name. Dress walks a model's features twice: the
 * first pass gathers which edges are covered, where roads and rivers run and whether the middle is
 * taken, and the second uses that to choose each feature's mesh name, material and turn. Render
 * hands the name to TileModels::Mesh, which returns the stored mesh or parses the name, finds the
 * drawing function in one of two tables and builds it. EdgeMeshName and the parsing in Mesh must
 * therefore agree on the name's format.
 */
#include "Models/TileModels.h"

#include <functional>
#include <map>
#include <vector>

#include "Animations/RotationAnimation.h"
#include "Entities/Cell/ModelFeature.h"
#include "Models/AreaShapes.h"
#include "Models/EdgeMask.h"
#include "Models/LineShapes.h"
#include "Models/MeshBuilder.h"
#include "Models/ModelMaterials.h"
#include "Models/PieceShapes.h"
#include "Runtime/Core/Errors.h"
#include "Runtime/Rendering/MeshLibrary.h"
#include "Runtime/Rendering/MeshRenderer.h"

namespace Models {
namespace {

using Runtime::SceneObject;
using Material = std::shared_ptr<Runtime::Material>;

// The shapes drawn over a set of edges, by the first word of their meshes' names; land
// shapes also by whether they run in to the tile's middle.
using EdgeShape = std::function<void(MeshBuilder&, EdgeMask, bool toMiddle)>;

const std::map<std::string, EdgeShape, std::less<>>& EdgeShapes() {
    // Line shapes take no middle flag, so this wraps them to fit EdgeShape and drops it. The inner
    // lambda copies the function pointer, since `draw` is gone once the wrapper returns.
    auto line = [](void (*draw)(MeshBuilder&, EdgeMask)) {
        return [draw](MeshBuilder& builder, EdgeMask edges, bool) { draw(builder, edges); };
    };
    // Mesh compares iterators from separate calls of this function, which works only because they
    // all refer to this one static map.
    static const std::map<std::string, EdgeShape, std::less<>> shapes{
        {"Field", AreaShapes::Fields},
        {"Trees", AreaShapes::Forest},
        {"Houses", AreaShapes::Village},
        {"Grass", AreaShapes::OpenGrass},
        {"Water", line(LineShapes::Water)},
        {"Road", line(LineShapes::Road)},
        {"Banks",
         [](MeshBuilder& builder, EdgeMask edges, bool toMiddle) {
             // A plain "Banks" name passes 0 here; one ending in " Around" passes the lake's
             // radius, 0.22.
             LineShapes::Banks(builder, edges, toMiddle ? 0 : PieceShapes::LakeRadius);
         }},
        {"Shore", [](MeshBuilder& builder, EdgeMask edges, bool) {
             PieceShapes::LakeShore(builder, edges);
         }}};
    return shapes;
}

// The name suffix of land shapes that leave the tile's middle to lines and pieces.
constexpr const char* AroundMiddle = " Around";

// The single pieces, by mesh name.
const std::map<std::string, std::function<void(MeshBuilder&)>, std::less<>>& Pieces() {
    static const std::map<std::string, std::function<void(MeshBuilder&)>, std::less<>> pieces{
        {"Hex Base", PieceShapes::Ground},
        {"Bridge", PieceShapes::Bridge},
        {"Lake", PieceShapes::LakeWater},
        {"Square", PieceShapes::Square},
        {"Windmill", PieceShapes::Windmill},
        {"Windmill Sails", PieceShapes::WindmillSails},
        {"Spring", PieceShapes::Spring},
        {"Pond", PieceShapes::PondWater},
        {"Pond Shore", PieceShapes::PondShore},
        {"Free Slot", PieceShapes::FreeSlot},
        {"Preview Ring", PieceShapes::PreviewRing},
    };
    return pieces;
}

// Degrees per second of the windmill's sails.
constexpr float SailsSpeed = 40;

// An existing MeshRenderer is reused, so rendering a node again replaces its mesh and material.
// The name is checked first: an unknown one throws before the node is touched.
void Render(SceneObject& node, const std::string& meshName, const Material& material) {
    auto mesh = TileModels::Mesh(meshName);
    if (!mesh) throw Runtime::KeyNotFoundError("No model has a mesh named " + meshName);
    auto* renderer = node.GetComponent<Runtime::MeshRenderer>();
    if (renderer == nullptr) renderer = &node.AddComponent<Runtime::MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->materials = {material};
}

// The new child gets no turn or offset here, so it follows its parent's placement until the caller
// moves it.
SceneObject& Part(SceneObject& parent, const std::string& name, const std::string& meshName,
                  const Material& material) {
    SceneObject& part = SceneObject::Create(name, &parent);
    Render(part, meshName, material);
    return part;
}

// Sets the whole local rotation instead of adding to it: 2 turns give 120 degrees about Y,
// whatever the node had before.
void Turn(SceneObject& node, int turns) {
    node.SetLocalEulerAngles({0, 60.0f * static_cast<float>(turns), 0});
}

// The mesh name of a shape over a set of edges, and the turns that carry it into place.
std::string EdgeMeshName(const std::string& shape, EdgeMask edges, bool middleTaken, int& turns) {
    // Canonical fills `turns` while the name is made, so a caller may read it only afterwards. The
    // canonical edges are what goes into the name, as in "Field 111000 Around".
    return shape + " " + edges.Canonical(turns).ToString() + (middleTaken ? AroundMiddle : "");
}

// A feature over a set of edges: its shape's mesh, turned into place.
void DressEdges(SceneObject& node, const std::string& shape, EdgeMask edges,
                const Material& material, bool middleTaken = false) {
    int turns = 0;
    Render(node, EdgeMeshName(shape, edges, middleTaken, turns), material);
    Turn(node, turns);
}

// Borrowed pointers, kept for the length of one Dress call so that the second pass need not look
// the components up again.
struct Feature {
    SceneObject* node;
    const ModelFeature* feature;
};

}  // namespace

std::shared_ptr<const Runtime::Mesh> TileModels::Mesh(const std::string& name) {
    if (auto known = Runtime::MeshLibrary::Find(name)) return known;
    MeshBuilder builder;
    // "<shape> <edge bits>", and " Around" when the middle is left free.
    std::string rest = name;
    // "Field 111000 Around" loses its suffix here, splits at the space into "Field" and "111000",
    // and draws edges 0, 1 and 2 with toMiddle false.
    const bool around = rest.ends_with(AroundMiddle);
    if (around) rest.resize(rest.size() - std::string_view(AroundMiddle).size());
    const std::size_t space = rest.find(' ');
    // Piece names may hold a space too: "Hex Base" gives "Hex", which is no edge shape, and falls
    // through to the pieces. A piece whose first word is an edge shape's name would never be
    // reached.
    const auto shape =
        space == std::string::npos ? EdgeShapes().end() : EdgeShapes().find(rest.substr(0, space));
    if (shape != EdgeShapes().end()) {
        const std::string bits = rest.substr(space + 1);
        // Exactly six digits of 0 or 1 are accepted; anything else after a known shape counts as
        // an unknown name.
        if (bits.size() != 6 || bits.find_first_not_of("01") != std::string::npos) return nullptr;
        std::vector<int> edges;
        for (int edge = 0; edge < 6; ++edge)
            if (bits[edge] == '1') edges.push_back(edge);
        shape->second(builder, EdgeMask(edges), !around);
    } else if (auto piece = Pieces().find(name); piece != Pieces().end()) {
        piece->second(builder);
    } else {
        return nullptr;
    }
    // Only a finished mesh is stored; a name that yields null is parsed anew each time it is asked
    // for.
    std::shared_ptr<const Runtime::Mesh> mesh = builder.Build(name);
    Runtime::MeshLibrary::Add(mesh);
    return mesh;
}

void TileModels::Dress(SceneObject& model) {
    std::vector<Feature> features;
    std::vector<int> covered;
    std::vector<int> roads;
    std::vector<int> rivers;
    bool lake = false;
    // Land runs in to the middle unless a line or a piece takes it.
    bool middleTaken = false;
    for (SceneObject* child : model.Children()) {
        const auto* feature = child->GetComponent<ModelFeature>();
        if (feature == nullptr) continue;
        features.push_back({child, feature});
        const std::string& kind = feature->Kind();
        // Any kind outside these five takes the middle, a new kind included. A road beside a field
        // thus makes the field use its " Around" mesh.
        middleTaken |= kind != "Field" && kind != "Trees" && kind != "Houses" && kind != "Grass" &&
                       kind != "Ground";
        covered.insert(covered.end(), feature->Edges().begin(), feature->Edges().end());
        std::vector<int>& line = kind == "Road" ? roads : rivers;
        if (kind == "Road" || kind == "Water")
            line.insert(line.end(), feature->Edges().begin(), feature->Edges().end());
        lake |= kind == "Lake";
    }
    // A separate pass, because a feature's look depends on siblings that may come later: grass
    // needs every covered edge, and banks need to know of a lake.
    for (const Feature& entry : features) {
        SceneObject& node = *entry.node;
        const std::string& kind = entry.feature->Kind();
        const EdgeMask edges(entry.feature->Edges());
        if (kind == "Field") {
            DressEdges(node, kind, edges, ModelMaterials::Grass(), middleTaken);
        } else if (kind == "Trees" || kind == "Houses") {
            DressEdges(node, kind, edges, ModelMaterials::Tile(), middleTaken);
        } else if (kind == "Road") {
            DressEdges(node, kind, edges, ModelMaterials::Tile());
        } else if (kind == "Water") {
            DressEdges(node, kind, edges, ModelMaterials::Water());
            // The banks turn with the water; they stop where a lake takes over.
            int turns = 0;
            // `turns` is filled but left unused: this child already inherits the water node's
            // rotation, and turning it as well would rotate the banks twice.
            Part(node, "Banks", EdgeMeshName("Banks", edges, lake, turns), ModelMaterials::Tile());
        } else if (kind == "Grass") {
            // Open grass grows on the edges that no section takes.
            const EdgeMask open = EdgeMask(covered).Complement();
            // With all six edges covered there is nothing to grow, and the node gets no renderer.
            if (!open.Empty()) DressEdges(node, kind, open, ModelMaterials::Grass(), middleTaken);
        } else if (kind == "Ground") {
            Render(node, "Hex Base", ModelMaterials::Tile());
        } else if (kind == "Marker") {
            Render(node, "Free Slot", ModelMaterials::FreeSlot());
        } else if (kind == "Bridge") {
            // Adding 5 is one turn back, modulo six, without going negative: front edge 1 gives 6
            // turns, a full circle, and edge 2 gives 7, the same as a single sixth.
            Render(node, "Bridge", ModelMaterials::Tile());
            // The bridge is drawn for a road through edges 1 and 4; turn it onto the road.
            if (!roads.empty()) Turn(node, EdgeMask(roads).Edges().front() + 5);
        } else if (kind == "Lake") {
            Render(node, kind, ModelMaterials::Water());
            // The lake node itself is not turned, so the shore carries its own rotation. Without
            // rivers the complement is all six edges.
            DressEdges(SceneObject::Create("Shore", &node), "Shore", EdgeMask(rivers).Complement(),
                       ModelMaterials::Tile());
        } else if (kind == "Pond") {
            Render(node, kind, ModelMaterials::Water());
            Part(node, "Shore", "Pond Shore", ModelMaterials::Tile());
            // The meadow around it, on the edges no section takes.
            const EdgeMask open = EdgeMask(covered).Complement();
            if (!open.Empty()) {
                int turns = 0;
                // The pond node already holds the water mesh and stays unturned, so the grass
                // needs a child with its own turn. The middle is passed as taken because the pond
                // fills it.
                Turn(Part(node, "Grass", EdgeMeshName("Grass", open, true, turns),
                          ModelMaterials::Grass()),
                     turns);
            }
        } else if (kind == "Square" || kind == "Spring") {
            Render(node, kind, ModelMaterials::Tile());
        } else if (kind == "Windmill") {
            Render(node, kind, ModelMaterials::Tile());
            SceneObject& sails = Part(node, "Sails", "Windmill Sails", ModelMaterials::Tile());
            // The sails are modelled about the origin, so moving their node to the hub makes them
            // spin in place, while the windmill, being the parent, stands still.
            sails.SetLocalPosition(PieceShapes::SailsHub());
            auto& spin = sails.AddComponent<RotationAnimation>();
            // The axis must match the +Z about which the sails are modelled; at 40 degrees per
            // second a full turn takes 9 seconds.
            spin.direction = {0, 0, 1};
            spin.SetAnimationSpeed(SailsSpeed);
        }
    }
}

void TileModels::DressPreviewRing(SceneObject& ring) {
    Render(ring, "Preview Ring", ModelMaterials::PreviewRing());
}

}  // namespace Models
