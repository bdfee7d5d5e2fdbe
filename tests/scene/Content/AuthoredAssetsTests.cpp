/*
 * Loads the authored board assets through the resource system and checks them as data: sections,
 * cell types, tiles, quests, the spawn list, the board and the placement rule. The fixture
 * registers the content types and empties the resource cache before a test body runs. Tests about
 * tiles share AllTiles(), which instantiates the templates listed in the cell folder, so a new
 * tile file is covered without being named here. The last test spoils a copy of the assets to see
 * that a load error points at the right file and field.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ContentAssets.h"
#include "Definitions/CellSection.h"
#include "Definitions/CellSpawnList.h"
#include "Definitions/CellType.h"
#include "Definitions/CellsDefinitions.h"
#include "Definitions/DefaultPlacementRule.h"
#include "Definitions/QuestDescriptor.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Cell/EmptyCellBehaviour.h"
#include "Entities/Cell/ModelFeature.h"
#include "Entities/Grid/GridBehaviour.h"
#include "Entities/Quest/Quest.h"
#include "Runtime/Resources/AssetError.h"
#include "Runtime/Resources/Resources.h"
#include "Runtime/Resources/TemplateAsset.h"
#include "support/SceneTest.h"
#include "support/TempAssets.h"

using Runtime::ObjectTemplates;
using Runtime::Resources;
using Runtime::SceneObject;

namespace {

// The folders of the board's authored assets, and the single assets beside them.
const std::vector<std::string> folders = {"DataObjects/Cell Sections/",
                                          "DataObjects/Cell Types/",
                                          "DataObjects/Rewards/",
                                          "DataObjects/Quests/",
                                          "DataObjects/Spawn Lists/",
                                          "DataObjects/Placement Rules/",
                                          "Prefabs/Cells/"};
const std::vector<std::string> singles = {"DataObjects/Cells Definitions", "Prefabs/Grid",
                                          "Prefabs/Empty Cell"};
// Ends in a slash because AllTiles() cuts off exactly this prefix to get a tile's bare name.
constexpr const char* cellFolder = "Prefabs/Cells/";

class AuthoredAssetsTest : public SceneTest {
protected:
    // Registration comes first, so that the asset types are known before anything loads. Unloading
    // drops what an earlier test in the process has cached; otherwise a load could return the old
    // object without reading the file.
    AuthoredAssetsTest() {
        Content::ContentAssets::Register();
        Resources::UnloadAll();
    }

    // The pointers belong to the instantiated object and are null if the component is absent. One
    // test below asserts both for the whole set, while the others rely on them.
    struct Tile {
        std::string name;
        CellBehaviour* cell;
        Quest* quest;
    };
    std::vector<Tile> AllTiles() {
        std::vector<Tile> tiles;
        for (const auto& path : Resources::ListFolder(cellFolder)) {
            SceneObject& object = ObjectTemplates::Get(path).Instantiate();
            // Turns "Prefabs/Cells/Bridge" into "Bridge" by dropping the 14 characters of the
            // folder. The spawn list names its entries in this short form.
            tiles.push_back({path.substr(std::string(cellFolder).size()),
                             object.GetComponent<CellBehaviour>(), object.GetComponent<Quest>()});
        }
        return tiles;
    }
};

TEST_F(AuthoredAssetsTest, EveryAuthoredAssetLoads) {
    std::vector<std::string> failures;
    // A missing asset gives null and a broken one throws; both become an entry in the list. The
    // loop therefore goes on, and one run reports all the bad files instead of the first.
    auto load = [&](const std::string& path) {
        try {
            if (!Resources::LoadAsset(path)) failures.push_back(path + ": missing");
        } catch (const std::exception& error) {
            failures.push_back(error.what());
        }
    };
    for (const auto& folder : folders) {
        const auto paths = Resources::ListFolder(folder);
        // An empty listing would otherwise pass, since there would be nothing to load.
        EXPECT_FALSE(paths.empty()) << folder;
        for (const auto& path : paths) load(path);
    }
    for (const auto& path : singles) load(path);
    for (const auto& failure : failures) ADD_FAILURE() << failure;
}

TEST_F(AuthoredAssetsTest, FiveSectionsWithRiverAndRoadStrict) {
    // Section name to its type and whether it connects only to itself. Equal sizes together with
    // the lookup of each name below catch an extra section as well as a missing one.
    const std::map<std::string, std::pair<SectionType, bool>> expected = {
        {"Farm", {SectionType::Farm, false}},
        {"Forest", {SectionType::Forest, false}},
        {"House", {SectionType::House, false}},
        {"River", {SectionType::River, true}},
        {"Road", {SectionType::Road, true}}};
    const auto sections = Resources::LoadAll<CellSection>(CellSection::Folder);
    ASSERT_EQ(sections.size(), expected.size());
    for (const auto& section : sections) {
        SCOPED_TRACE(section->Name());
        // Has to be an assertion that stops the test, because at() throws for an unknown name.
        ASSERT_TRUE(expected.count(section->Name()));
        EXPECT_EQ(section->SectionType(), expected.at(section->Name()).first);
        EXPECT_EQ(section->SelfConnectedOnly(), expected.at(section->Name()).second);
        EXPECT_FALSE(section->Icon().empty());
    }
}

TEST_F(AuthoredAssetsTest, TheCommonTypeIsWorthTenAndTheUniqueOneMore) {
    auto common = Resources::Load<CellType>("DataObjects/Cell Types/Common");
    auto unique = Resources::Load<CellType>("DataObjects/Cell Types/Unique");
    ASSERT_NE(common, nullptr);
    ASSERT_NE(unique, nullptr);
    EXPECT_EQ(common->PlacementPoints(), 10);
    EXPECT_EQ(common->AdjustPlacementPoints(), 10);
    // Compared with the common type rather than with fixed numbers, so the unique tile's worth can
    // be retuned as long as it stays higher.
    EXPECT_GT(unique->PlacementPoints(), common->PlacementPoints());
    EXPECT_GT(unique->AdjustPlacementPoints(), common->AdjustPlacementPoints());
}

TEST_F(AuthoredAssetsTest, EveryTileHasSixEdgesAModelAndAQuest) {
    const auto tiles = AllTiles();
    EXPECT_GE(tiles.size(), 40u);
    for (const Tile& tile : tiles) {
        SCOPED_TRACE(tile.name);
        ASSERT_NE(tile.cell, nullptr);
        ASSERT_NE(tile.quest, nullptr);
        EXPECT_EQ(tile.cell->RawSections().size(), 6u);
        ASSERT_NE(tile.cell->CellType(), nullptr);
        SceneObject* model = tile.cell->Model();
        ASSERT_NE(model, nullptr);
        EXPECT_GE(model->ChildCount(), 2u);  // the ground and at least one feature
        // insert() reports false in second for a name already present, so two nodes of one model
        // cannot share a name.
        std::set<std::string> names;
        for (SceneObject* node : model->Children()) {
            EXPECT_TRUE(names.insert(node->Name()).second) << node->Name();
            auto* feature = node->GetComponent<ModelFeature>();
            ASSERT_NE(feature, nullptr) << node->Name();
            // A node's name has to begin with the kind of its feature; anything after that prefix
            // is free and can keep the names distinct.
            EXPECT_TRUE(node->Name().starts_with(feature->Kind())) << node->Name();
        }
        // Ordinary tiles carry a Quest component too. Having a descriptor is what makes it active,
        // and the two must agree in both directions.
        EXPECT_EQ(tile.quest->IsQuestActive(), tile.quest->QuestDescriptor() != nullptr);
    }
}

TEST_F(AuthoredAssetsTest, QuestsCoverEverySectionWithTheirCountsAndRewards) {
    std::set<std::string> questSections;
    for (const Tile& tile : AllTiles()) {
        // Inactive quests have no descriptor, so they are skipped before it is dereferenced.
        if (!tile.quest->IsQuestActive()) continue;
        const QuestDescriptor& descriptor = *tile.quest->QuestDescriptor();
        SCOPED_TRACE(tile.name + " / " + descriptor.Name());
        EXPECT_GE(descriptor.CellsCount(), 1);
        EXPECT_LE(descriptor.CellsCount(), 3);
        ASSERT_NE(descriptor.CellsReward(), nullptr);
        EXPECT_GE(descriptor.CellsReward()->Amount(), 4);
        EXPECT_LE(descriptor.CellsReward()->Amount(), 10);
        questSections.insert(descriptor.CellSection()->Name());
    }
    // Comparing whole sets fails for a section that no quest asks for and also for one outside
    // these five.
    EXPECT_EQ(questSections, (std::set<std::string>{"Farm", "Forest", "House", "River", "Road"}));
}

TEST_F(AuthoredAssetsTest, TheTileSetHasItsSpecialPieces) {
    int unique = 0;
    std::set<std::string> passthrough;
    bool bridge = false;
    std::map<std::string, int> closers;  // strict sections shown on exactly one edge
    for (const Tile& tile : AllTiles()) {
        if (tile.cell->CellType()->Name() == "Unique") ++unique;
        if (tile.cell->PassthroughFilter())
            passthrough.insert(tile.cell->PassthroughFilter()->Name());
        // Counts the edges per section for one tile. A tile with River on one edge and Farm on
        // five gives River 1 and Farm 5, and so adds one to closers for River.
        std::map<std::string, int> shown;
        for (const CellSection* section : tile.cell->RawSections())
            if (section) ++shown[section->Name()];
        // A bridge is recognised by its edges, River and Road on the same tile, and not by the
        // name of its file.
        if (shown.count("River") && shown.count("Road")) bridge = true;
        for (const auto& [name, count] : shown)
            if (count == 1) ++closers[name];
    }
    EXPECT_EQ(unique, 1);
    EXPECT_EQ(passthrough, (std::set<std::string>{"House", "River", "Road"}));
    EXPECT_TRUE(bridge);
    // A section that never occurred is created with 0 by the lookup, so the check fails with a
    // readable number.
    EXPECT_GE(closers["River"], 1);
    EXPECT_GE(closers["Road"], 2);
}

TEST_F(AuthoredAssetsTest, TheSpawnListDrawsEveryTileOnce) {
    auto list = Resources::Load<CellSpawnList>("DataObjects/Spawn Lists/Standard");
    ASSERT_NE(list, nullptr);
    std::map<std::string, int> listed;
    // Both parts of the list go into one tally, so a tile entered as an ordinary and as a quest
    // tile counts 2 and fails below.
    for (const auto& entry : list->Cells()) ++listed[entry.name];
    for (const auto& entry : list->QuestEntries()) ++listed[entry.name];
    for (const Tile& tile : AllTiles()) {
        SCOPED_TRACE(tile.name);
        EXPECT_EQ(listed[tile.name], 1);
        const bool inQuests =
            std::any_of(list->QuestEntries().begin(), list->QuestEntries().end(),
                        [&](const auto& entry) { return entry.name == tile.name; });
        EXPECT_EQ(inQuests, tile.quest->IsQuestActive());
    }
    // Every tile file was found once above, so a larger tally can only come from an entry that
    // names no tile in the folder.
    EXPECT_EQ(listed.size(), Resources::ListFolder(cellFolder).size());
    // Compares template pointers: the first rule must refer to the registered template itself.
    EXPECT_EQ(list->CellSpawnRules().front(), ObjectTemplates::Find("Prefabs/Cells/Farm Full"));
}

TEST_F(AuthoredAssetsTest, TheSlotBoardAndRuleAssetsWork) {
    auto definitions = Resources::Load<CellsDefinitions>("DataObjects/Cells Definitions");
    ASSERT_NE(definitions, nullptr);
    SceneObject& slot = definitions->EmptyCell()->Instantiate();
    EXPECT_NE(slot.GetComponent<EmptyCellBehaviour>(), nullptr);
    ASSERT_NE(definitions->PoolableEmptyCell(), nullptr);
    // The pooled slot and the plain one must come from the same template, or slots would differ
    // depending on how they were obtained.
    EXPECT_EQ(definitions->PoolableEmptyCell()->Template(), definitions->EmptyCell());
    SceneObject& board = ObjectTemplates::Get("Prefabs/Grid").Instantiate();
    auto* grid = board.GetComponent<GridBehaviour>();
    ASSERT_NE(grid, nullptr);
    EXPECT_FLOAT_EQ(grid->cellSize, 0.5f);
    auto rule = Resources::Load<CellPlacementRule>("DataObjects/Placement Rules/Default");
    ASSERT_NE(rule, nullptr);
    // On an empty board, distance 1 gives the six neighbours without the centre. Distance 2 gives
    // rings of 6 and 12, plus the centre itself, which makes 19.
    EXPECT_EQ(rule->GetAvailablePlaces(*grid, {0, 0}).size(), 6u);
    EXPECT_EQ(rule->GetAvailablePlaces(*grid, {0, 0}, 2).size(), 19u);  // the centre comes back
}

TEST_F(AuthoredAssetsTest, ABrokenAuthoredFileIsNamedInTheError) {
    TempAssets copy;
    // The whole tree is copied, because loading the spawn list also pulls in tiles and the assets
    // they refer to.
    std::filesystem::copy(Runtime::AssetPaths::DefaultRoot(), copy.Root(),
                          std::filesystem::copy_options::recursive);
    const auto bridge = copy.Root() / "Prefabs/Cells/Bridge.json";
    std::stringstream text;
    text << std::ifstream(bridge).rdbuf();
    std::string broken = text.str();
    // Both strings have six characters with their quotes, and the first match alone is changed.
    // The file stays well formed, so what fails is the reference to an unknown section, not the
    // parsing.
    broken.replace(broken.find("\"Farm\""), 6, "\"Fram\"");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load below.
    std::ofstream(bridge, std::ios::trunc) << broken;
    try {
        Resources::Load<CellSpawnList>("DataObjects/Spawn Lists/Standard");
        ADD_FAILURE() << "no error";
    } catch (const Runtime::AssetError& error) {
        // The list was requested, but the error must name the tile file that holds the mistake,
        // and the index of the edge within its sections.
        EXPECT_EQ(error.File(), bridge.string());
        EXPECT_EQ(error.Field(), "sections[2]");
    }
}

}  // namespace
