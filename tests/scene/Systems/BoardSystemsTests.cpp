/*
 * Starts the engine with a chosen list of board systems and checks how they depend on each other's
 * order, which places and rotations the rules offer, and how the factory swaps model nodes for
 * those of a pack. Start creates the systems in the given order, fills in their fields while life
 * calls are held, and then steps one frame to run the start-up. Tests then make tiles from
 * code-built templates through the factory and put them on the board that the grid system created.
 * The system pointers stay null for names left out of the order, so a test uses only what it
 * started.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/EngineBehaviour.h"
#include "Definitions/ModelsPack.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Cell/EmptyCellBehaviour.h"
#include "Entities/Grid/GridBehaviour.h"
#include "Systems/CellFactory/CellFactory.h"
#include "Systems/CellPlaceRulesSystem/CellPlaceRulesSystem.h"
#include "Systems/GridCreateSystem/GridCreateSystem.h"
#include "Systems/ModelPacksSystem/IModelPacksSystem.h"
#include "support/EngineSystems.h"
#include "support/SceneTest.h"
#include "support/TestCells.h"

using Data::Point;
using Runtime::ObjectTemplate;
using Runtime::SceneObject;

namespace {

// Stands among the engine's systems and hands out whatever pack the test chose. The pointer does
// not own the pack; the fixture's shared pointer keeps it alive.
class TestModelPacks : public Core::System, public IModelPacksSystem {
public:
    const ModelsPack* SelectedPack() const override { return selected; }
    const ModelsPack* selected = nullptr;
};

using Sections = std::vector<const CellSection*>;

class BoardSystemsTest : public SceneTest {
protected:
    // A tile template with the given sections and model nodes under "Model".
    std::shared_ptr<const ObjectTemplate> Tile(const std::string& name, Sections sections,
                                               std::vector<std::string> nodes = {"Ground"}) {
        // The lambda copies its captures because the template is instantiated later, possibly more
        // than once, after the arguments are gone. The section pointers are copied as pointers, so
        // the sections themselves must outlive the tiles.
        return std::make_shared<ObjectTemplate>(name, [=](SceneObject& root) {
            root.AddComponent<CellBehaviour>().SetRawSections(sections);
            SceneObject& model = SceneObject::Create("Model", &root);
            for (const auto& node : nodes) SceneObject::Create(node, &model);
        });
    }

    // Builds the engine with the board systems in the given order and runs its start-up.
    void Start(std::vector<std::string> order = {"Factory", "Grid", "Rules"},
               bool withGridTemplate = true) {
        {
            // The inner scope releases the hold before the step below, so the systems begin their
            // work with templates, container and pack already set.
            auto hold = Runtime::World::Current().HoldLifeCalls();
            SceneObject& systems = EngineSystems();
            // The order of names becomes the order of the child nodes, and with it the order of
            // initialisation that the tests vary.
            for (const auto& name : order) {
                SceneObject& node = Create(name, &systems);
                if (name == "Packs") packs = &node.AddComponent<TestModelPacks>();
                if (name == "Factory") {
                    factory = &node.AddComponent<CellFactory>();
                    factory->emptyCellTemplate = std::make_shared<ObjectTemplate>(
                        "Empty Cell",
                        [](SceneObject& root) { root.AddComponent<EmptyCellBehaviour>(); });
                }
                if (name == "Grid") {
                    create = &node.AddComponent<GridCreateSystem>();
                    // Left unset on request, which is how a board without a template is tried out.
                    if (withGridTemplate)
                        create->gridTemplate = std::make_shared<ObjectTemplate>(
                            "Grid", [](SceneObject& root) { root.AddComponent<GridBehaviour>(); });
                    create->gridContainer = &container;
                }
                if (name == "Rules") rules = &node.AddComponent<CellPlaceRulesSystem>();
            }
            // Done inside the hold so that the factory finds the choice when it starts. Without a
            // chosen pack this hands over null.
            if (packs) packs->selected = selectedPack.get();
        }
        Step();
    }

    // Puts a tile straight at the point without asking the rules, so tests can build any
    // surroundings they need. Both the factory and the grid must have been started, since their
    // pointers are used unchecked.
    CellBehaviour& Place(Point point, Sections sections) {
        CellBehaviour* cell = factory->MakeCell(Tile("Tile", std::move(sections)));
        return *create->Grid()->AddCell(point, cell);
    }

    TestSections s;
    SceneObject& container = Create("Board Container");
    // Has to be set before Start, which passes the raw pointer on.
    std::shared_ptr<ModelsPack> selectedPack;
    TestModelPacks* packs = nullptr;
    CellFactory* factory = nullptr;
    GridCreateSystem* create = nullptr;
    CellPlaceRulesSystem* rules = nullptr;
};

TEST_F(BoardSystemsTest, TheBoardIsCreatedEmptyUnderItsContainerBeforeTheRules) {
    Start();
    ASSERT_NE(create->Grid(), nullptr);
    EXPECT_EQ(create->Grid()->Owner().Parent(), &container);
    EXPECT_EQ(create->Grid()->Owner().Name(), "Grid(Clone)");
    EXPECT_EQ(create->Grid()->Grid().Count(), 0u);
    EXPECT_TRUE(log.Contains("Initialized Grid (GridCreateSystem)"));
    EXPECT_TRUE(log.Contains("Initialized Rules (CellPlaceRulesSystem)"));
    EXPECT_TRUE(log.Contains("All systems initialized"));
}

TEST_F(BoardSystemsTest, RulesRegisteredBeforeTheBoardsCreatorEndStartUp) {
    // The rules need the board that the grid system creates. Placed ahead of it they fail, and
    // start-up stops with an error in the log instead of reaching its last message.
    Start({"Factory", "Rules", "Grid"});
    EXPECT_FALSE(log.Contains("All systems initialized"));
    EXPECT_FALSE(log.Errors().empty());
}

TEST_F(BoardSystemsTest, ABoardWithoutTemplateEndsStartUpWithAnError) {
    Start({"Factory", "Grid", "Rules"}, false);
    EXPECT_FALSE(log.Contains("All systems initialized"));
    ASSERT_FALSE(log.Errors().empty());
    EXPECT_NE(log.Errors()[0].find("no board template"), std::string::npos);
}

TEST_F(BoardSystemsTest, FreePlacesAroundALoneTileRingByRing) {
    Start();
    CellBehaviour& tile = Place({0, 0}, Sections(6, &s.farm));
    // Zero rings offer nothing, one ring offers the six neighbours in the order of Directions, and
    // two rings offer 6 + 12 = 18 points with the inner ring first. Leaving the number out gives
    // the same as one ring.
    EXPECT_TRUE(rules->GetAvailablePlaces(tile, 0, false).empty());
    const std::vector<Point> ring(CellSection::Directions().begin(),
                                  CellSection::Directions().end());
    EXPECT_EQ(rules->GetAvailablePlaces(tile, 1, false), ring);
    EXPECT_EQ(rules->GetAvailablePlaces(tile, false), ring);
    const auto two = rules->GetAvailablePlaces(tile, 2, false);
    ASSERT_EQ(two.size(), 18u);
    EXPECT_TRUE(std::equal(ring.begin(), ring.end(), two.begin()));
}

TEST_F(BoardSystemsTest, ATileOffTheBoardIsOfferedItsOwnPoint) {
    Start();
    Place({0, 0}, Sections(6, &s.farm));
    CellBehaviour* loose = factory->MakeCell(Tile("Loose", Sections(6, &s.farm)));
    // The tile gets a point but is not added to the grid, so the rules answer with that point
    // alone rather than with its neighbours.
    loose->SetPoint({4, -2});
    EXPECT_EQ(rules->GetAvailablePlaces(*loose, true), (std::vector<Point>{{4, -2}}));
}

TEST_F(BoardSystemsTest, APointFacingAStrictEdgeIsOfferedOnlyFromTilesThatCarryIt) {
    Start();
    // The river tile at the origin shows river to the south-east, towards (1, 0).
    Place({0, 0}, {&s.farm, &s.farm, &s.river, &s.farm, &s.farm, &s.farm});
    // Both tiles have (1, 0) within two rings, so what decides is whether the tile has a river
    // section to meet the one facing that point. The farm tile has none and is refused, until the
    // last argument is true and the edge no longer counts.
    CellBehaviour& farm = Place({3, 0}, Sections(6, &s.farm));
    CellBehaviour& river = Place({3, -1}, {&s.river, &s.farm, &s.farm, &s.farm, &s.farm, &s.farm});
    auto offered = [](const std::vector<Point>& points) {
        return std::find(points.begin(), points.end(), Point(1, 0)) != points.end();
    };
    EXPECT_TRUE(offered(rules->GetAvailablePlaces(river, 2, false)));
    EXPECT_FALSE(offered(rules->GetAvailablePlaces(farm, 2, false)));
    EXPECT_TRUE(offered(rules->GetAvailablePlaces(farm, 2, true)));
}

TEST_F(BoardSystemsTest, RotationsFollowTheFacingEdges) {
    Start();
    // The neighbour's sections are null, so a river edge turned towards it finds no river. Section
    // 2 faces (1, 0) and the river starts as section 0, so rotation 2 would bring it there and is
    // the one missing from the result.
    Place({1, 0}, Sections(6, nullptr));
    CellBehaviour* cell =
        factory->MakeCell(Tile("River", {&s.river, &s.farm, &s.farm, &s.farm, &s.farm, &s.farm}));
    cell->SetPoint({0, 0});
    EXPECT_EQ(rules->GetAvailableRotations(*cell), (std::vector<int>{0, 1, 3, 4, 5}));
}

TEST_F(BoardSystemsTest, WithoutModelPacksTilesKeepTheirModels) {
    Start();
    // The same shared template must come back from the tile, and the node that a tree pack would
    // replace keeps its name and position among the children.
    auto forest = Tile("Forest", Sections(6, &s.forest), {"Ground", "Trees_North"});
    CellBehaviour* cell = factory->MakeCell(forest);
    EXPECT_EQ(cell->Template(), forest);
    EXPECT_EQ(cell->Model()->Child(1).Name(), "Trees_North");
    EXPECT_EQ(factory->LoadedPack(), nullptr);
    EmptyCellBehaviour* slot = factory->MakeEmptyCell();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Owner().Name(), "Empty Cell(Clone)");
}

TEST_F(BoardSystemsTest, APackReplacesTheModelNodesNamedAfterItsModels) {
    // The path is the link between the two halves: the pack lists it as an asset, and loading
    // looks the template up under it, so it is registered before Start.
    Runtime::ObjectTemplates::Register(
        "Packs/Winter/Trees", std::make_shared<ObjectTemplate>("Trees", [](SceneObject& root) {
            SceneObject::Create("Snowy Pines", &root);
        }));
    selectedPack = std::make_shared<ModelsPack>();
    selectedPack->productId = "winter";
    selectedPack->assets = {"Packs/Winter/Trees"};
    Start({"Packs", "Factory", "Grid", "Rules"});
    ASSERT_NE(factory->LoadedPack(), nullptr);
    // Loading the pack again must give the very pack the factory holds, not a second copy.
    EXPECT_EQ(factory->LoadedPack(), selectedPack->Load());

    auto forest =
        Tile("Forest", Sections(6, &s.forest), {"Ground", "Trees_North", "Houses", "Trees_South"});
    CellBehaviour* cell = factory->MakeCell(forest);
    SceneObject* model = cell->Model();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Name(), "Model");
    // The matching nodes go at once; their replacements arrive in the next frame.
    EXPECT_EQ(model->ChildCount(), 2u);
    Step();
    std::vector<std::string> names;
    for (SceneObject* child : model->Children()) names.push_back(child->Name());
    // Replacements are appended behind the nodes that stayed, so Trees_North does not keep its
    // index between Ground and Houses. Code that finds model nodes by index would pick a different
    // one after the swap.
    EXPECT_EQ(names, (std::vector<std::string>{"Ground", "Houses", "Trees", "Trees"}));
    EXPECT_EQ(model->Child(2).Child(0).Name(), "Snowy Pines");

    // The replacement keeps the replaced node's place and turn.
    auto withTurn = std::make_shared<ObjectTemplate>("Turned", [](SceneObject& root) {
        root.AddComponent<CellBehaviour>();
        SceneObject& m = SceneObject::Create("Model", &root);
        SceneObject& trees = SceneObject::Create("Trees_Edge", &m);
        trees.SetLocalPosition({0.25f, 0, 0.5f});
        trees.SetLocalEulerAngles({0, 120, 0});
    });
    // Its model has a single node, so once that node is replaced the new one is found at index 0.
    CellBehaviour* turned = factory->MakeCell(withTurn);
    // A tile removed before its replacement arrives needs nothing more.
    SceneObject::Destroy(&factory->MakeCell(forest)->Owner());
    Step();
    EXPECT_TRUE(log.Errors().empty());
    SceneObject& replacement = turned->Model()->Child(0);
    EXPECT_EQ(replacement.Name(), "Trees");
    EXPECT_EQ(replacement.LocalPosition(), Runtime::Vector3(0.25f, 0, 0.5f));
    EXPECT_NEAR(replacement.LocalEulerAngles().y, 120.0f, 1e-3f);
}

TEST_F(BoardSystemsTest, ATemplateThatMakesNoTileIsAnError) {
    Start();
    // The template builds an object without a CellBehaviour, so there is no tile to return. That
    // is reported differently from a null template, where nothing can be built at all.
    auto notATile = std::make_shared<ObjectTemplate>("Rock", [](SceneObject&) {});
    EXPECT_THROW(factory->MakeCell(notATile), Runtime::InvalidOperationError);
    EXPECT_THROW(factory->MakeCell(nullptr), Runtime::EmptyReferenceError);
}

}  // namespace
