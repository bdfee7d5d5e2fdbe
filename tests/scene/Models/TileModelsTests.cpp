// The procedural models on the authored tiles as they ship: every feature node is drawn,
// keeps its name, reaches exactly the edges it stands for once turned, and shares its mesh
// with the features of the same shape.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "ContentAssets.h"
#include "Entities/Cell/ModelFeature.h"
#include "Models/HexLayout.h"
#include "Models/TileModels.h"
#include "Runtime/Rendering/MeshLibrary.h"
#include "Runtime/Rendering/MeshRenderer.h"
#include "Templates/GameTemplates.h"
#include "support/SceneTest.h"

using Runtime::MeshRenderer;
using Runtime::ObjectTemplates;
using Runtime::SceneObject;

namespace {

// Registers the shipped assets and templates for each test and offers helpers that build a tile by
// name and find nodes under its Model child. The helpers throw when a node is absent, so a renamed
// node fails with the tile's name in the message.
class TileModelsTest : public SceneTest {
protected:
    TileModelsTest() {
        Content::ContentAssets::Register();
        Content::GameTemplates::Register();
    }

    static std::vector<std::string> AuthoredTiles() {
        std::vector<std::string> names;
        // The names are read from the source folder and not listed here, so a newly added tile is
        // covered without touching the tests.
        for (const auto& file :
             std::filesystem::directory_iterator(HEXSCAPE_SOURCE_ASSETS "/Prefabs/Cells"))
            names.push_back(file.path().stem().string());
        return names;
    }

    static SceneObject& Tile(const std::string& name) {
        // The template path is the folder plus the file name without its extension, the form that
        // AuthoredTiles returns.
        return ObjectTemplates::Find("Prefabs/Cells/" + name)->Instantiate();
    }

    static SceneObject& Model(SceneObject& tile) {
        for (SceneObject* child : tile.Children())
            if (child->Name() == "Model") return *child;
        throw std::runtime_error(tile.Name() + " has no Model");
    }

    static SceneObject& Node(SceneObject& tile, const std::string& name) {
        // Only direct children of the model are searched; deeper parts, such as the windmill's
        // sails, are reached through their parent.
        for (SceneObject* child : Model(tile).Children())
            if (child->Name() == name) return *child;
        throw std::runtime_error(tile.Name() + " has no model node " + name);
    }

    // The ground positions of a node's mesh (its vertices, or the middles of its triangles),
    // turned as the node is within its tile.
    static std::vector<Runtime::Vector2> GroundPoints(const SceneObject& node, bool middles) {
        std::vector<Runtime::Vector2> points;
        // This is the node's transform within its parent, so the turn of the feature counts while
        // the placing of the tile in the world does not.
        const Runtime::Matrix4 local = node.LocalMatrix();
        const Runtime::Mesh& mesh = *node.GetComponent<MeshRenderer>()->mesh;
        auto add = [&](const Runtime::Vector3& position) {
            // The fourth component is 1 so that the node's offset applies as well as its turn.
            const Runtime::Vector4 at = local * Runtime::Vector4(position, 1);
            // Height is dropped: the ground plane is x and z, and z becomes the y of the 2D point.
            points.push_back({at.x, at.z});
        };
        if (!middles) {
            for (const Runtime::Vertex& vertex : mesh.Vertices()) add(vertex.position);
            return points;
        }
        const auto& indices = mesh.Indices();
        // Each run of three indices is one triangle, and the mean of its corners is its middle.
        for (std::size_t i = 0; i < indices.size(); i += 3)
            add((mesh.Vertices()[indices[i]].position + mesh.Vertices()[indices[i + 1]].position +
                 mesh.Vertices()[indices[i + 2]].position) /
                3.0f);
        return points;
    }
};

TEST_F(TileModelsTest, EveryFeatureOfEveryAuthoredTileIsDrawnUnderItsOwnName) {
    const auto names = AuthoredTiles();
    // Guards the loop below, which would pass without checking anything if the folder were empty.
    ASSERT_GE(names.size(), 40u);
    for (const std::string& name : names) {
        SceneObject& tile = Tile(name);
        int features = 0;
        for (SceneObject* node : Model(tile).Children()) {
            const auto* feature = node->GetComponent<ModelFeature>();
            // Nodes without a ModelFeature are other parts of the model and do not count towards
            // the minimum below.
            if (feature == nullptr) continue;
            ++features;
            const auto* renderer = node->GetComponent<MeshRenderer>();
            // These are assertions, not expectations, because the following lines dereference the
            // renderer and its mesh.
            ASSERT_NE(renderer, nullptr) << name << ": " << node->Name();
            ASSERT_NE(renderer->mesh, nullptr) << name << ": " << node->Name();
            EXPECT_FALSE(renderer->mesh->Indices().empty()) << name << ": " << node->Name();
            ASSERT_EQ(renderer->materials.size(), 1u);
            EXPECT_NE(renderer->materials.front(), nullptr);
            // Model packs find nodes by the start of their names: the kind.
            EXPECT_EQ(node->Name().rfind(feature->Kind(), 0), 0u) << name << ": " << node->Name();
        }
        EXPECT_GE(features, 2) << name;
        // Each tile goes before the next is built, so they do not pile up in the scene.
        SceneObject::DestroyImmediate(&tile);
    }
}

// A line ends in the middle of each of its edges, and nowhere near the others; land fills
// the outer part of each of its wedges (the triangle from the middle to the edge), and the
// middle of no other.
TEST_F(TileModelsTest, FeaturesReachExactlyTheirEdgesOnceTurned) {
    using Models::HexLayout;
    for (const std::string& name : AuthoredTiles()) {
        SceneObject& tile = Tile(name);
        for (SceneObject* node : Model(tile).Children()) {
            const auto* feature = node->GetComponent<ModelFeature>();
            // A feature that lists no edges makes no claim about where it reaches, so there is
            // nothing to compare.
            if (feature == nullptr || feature->Edges().empty()) continue;
            const bool line = feature->Kind() == "Water" || feature->Kind() == "Road";
            // Lines are judged by their vertices, since their ends lie on the edge. Land is judged
            // by triangle middles, because a vertex on the border between two wedges would belong
            // to both.
            const auto points = GroundPoints(*node, !line);
            for (int edge = 0; edge < 6; ++edge) {
                const Runtime::Vector2 middle = HexLayout::EdgeMidpoint(edge);
                const Runtime::Vector2 axis = HexLayout::EdgeDirection(edge);
                bool reached = false;
                for (const Runtime::Vector2& point : points) {
                    const float out = glm::length(point);
                    if (line) {
                        // A vertex counts when it lies within 0.09 of the edge's midpoint. The
                        // second condition keeps points near the tile's middle from counting for
                        // any edge.
                        reached |= glm::length(point - middle) < 0.09f && out > 0.4f;
                    } else if (out > 0.25f) {
                        // Dividing by the length gives a unit direction, so the dot product with
                        // the axis is the cosine of the angle between them. The test on out above
                        // also keeps this from dividing by zero.
                        const float cosine = glm::dot(point / out, axis);
                        // The six axes are 60 degrees apart, so a wedge spans 30 degrees to each
                        // side of its own. A limit of 20 degrees, a cosine of about 0.94, accepts
                        // middles well inside the wedge and leaves out those of its neighbours.
                        reached |= cosine > std::cos(glm::radians(20.0f));
                    }
                }
                const auto& edges = feature->Edges();
                const bool expected = std::find(edges.begin(), edges.end(), edge) != edges.end();
                // Equality checks both directions: a listed edge that is not reached fails, and so
                // does a reached edge that is not listed.
                EXPECT_EQ(reached, expected) << name << ": " << node->Name() << " at edge " << edge;
            }
        }
        SceneObject::DestroyImmediate(&tile);
    }
}

TEST_F(TileModelsTest, FeaturesOfOneShapeShareAMeshWhateverTheirTurn) {
    SceneObject& north = Node(Tile("Farm Village Half"), "Field_North");  // edges 0, 1, 2
    SceneObject& south = Node(Tile("Quest Village"), "Field_South");      // edges 3, 4, 5
    const auto* a = north.GetComponent<MeshRenderer>();
    const auto* b = south.GetComponent<MeshRenderer>();
    // This compares identity, not content: both nodes must point to the same mesh object.
    EXPECT_EQ(a->mesh, b->mesh);
    EXPECT_EQ(a->materials, b->materials);
    // Turning edges 0, 1, 2 by three steps of 60 degrees gives 3, 4, 5, so the two nodes differ by
    // half a turn and by nothing else in shape.
    EXPECT_NEAR(std::abs(north.LocalEulerAngles().y - south.LocalEulerAngles().y), 180, 1e-3);
    // The same edges beside a line leave the middle to it: another mesh.
    SceneObject& beside = Node(Tile("River Straight Farm"), "Field_NorthEast");
    EXPECT_NE(beside.GetComponent<MeshRenderer>()->mesh, a->mesh);
}

TEST_F(TileModelsTest, EveryFaceWindsTheWayItsNormalPoints) {
    for (const std::string& name : AuthoredTiles()) {
        SceneObject& tile = Tile(name);
        for (MeshRenderer* renderer : tile.GetComponentsInChildren<MeshRenderer>(true)) {
            const auto& vertices = renderer->mesh->Vertices();
            const auto& indices = renderer->mesh->Indices();
            for (std::size_t i = 0; i < indices.size(); i += 3) {
                const auto& a = vertices[indices[i]];
                const auto& b = vertices[indices[i + 1]];
                const auto& c = vertices[indices[i + 2]];
                // The cross product of two sides points to the side from which the corners run
                // counterclockwise. A positive dot product with the normal means winding and
                // normal agree; a triangle without area gives zero and fails too.
                const Runtime::Vector3 cross =
                    glm::cross(b.position - a.position, c.position - a.position);
                ASSERT_GT(glm::dot(cross, a.normal), 0) << renderer->mesh->Name();
                // The check above only needs the sign, so the length of the normal is tested
                // separately.
                ASSERT_NEAR(glm::length(a.normal), 1, 1e-4) << renderer->mesh->Name();
            }
        }
        SceneObject::DestroyImmediate(&tile);
    }
}

TEST_F(TileModelsTest, MeshesAreFoundByNameAndMadeAgainWhenMissing) {
    // A usable field name is the kind followed by six digits of 0 or 1. "Field 11100" is one digit
    // short, "Field 111002" holds a 2, "Moat" is no known kind and "Sideways" is no known ending.
    for (const char* unknown : {"", "Field", "Field 11100", "Field 111002", "Moat 111000",
                                "Windmill Around", "Field 111000 Sideways"})
        EXPECT_EQ(Models::TileModels::Mesh(unknown), nullptr) << unknown;
    const auto first = Models::TileModels::Mesh("Road 100100");
    ASSERT_NE(first, nullptr);
    // Asking for the mesh also enters it in the library under the same name.
    EXPECT_EQ(Runtime::MeshLibrary::Find("Road 100100"), first);
    Runtime::MeshLibrary::Clear();
    const auto again = Models::TileModels::Mesh("Road 100100");
    ASSERT_NE(again, nullptr);
    // The library was emptied in between, so the new mesh is compared with the old one by its
    // vertex count and not by identity.
    EXPECT_EQ(again->Vertices().size(), first->Vertices().size());
}

TEST_F(TileModelsTest, FreeSlotsAndThePreviewWearTheirMarkers) {
    SceneObject& slot = ObjectTemplates::Find("Prefabs/Empty Cell")->Instantiate();
    auto* marker = Model(slot).Child(0).GetComponent<MeshRenderer>();
    ASSERT_NE(marker, nullptr);
    // Both markers use the "Unlit" shader, the slot's here and the preview's ring below.
    EXPECT_EQ(marker->materials.front()->Shader(), "Unlit");

    SceneObject& controller =
        ObjectTemplates::Find(Content::GameTemplates::PreviewController)->Instantiate();
    auto* ring = controller.GetComponentInChildren<MeshRenderer>(true);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->Owner().Name(), "Ring");
    EXPECT_EQ(ring->materials.front()->Shader(), "Unlit");
}

TEST_F(TileModelsTest, TheWindmillsSailsTurn) {
    SceneObject& sails = Node(Tile("Windmill"), "Windmill").Child(0);
    ASSERT_EQ(sails.Name(), "Sails");
    // Kept as a value, so it still holds the starting rotation after the steps.
    const Runtime::Quaternion before = sails.LocalRotation();
    Step(10);
    // For unit quaternions the dot product is the cosine of half the angle between them, and its
    // sign means nothing because q and -q are the same rotation. Below 0.9999 the half angle
    // exceeds about 0.8 degrees, so the sails turned by more than about 1.6.
    EXPECT_LT(std::abs(glm::dot(before, sails.LocalRotation())), 0.9999f);
}

}  // namespace
