/*
 * Writes small JSON assets, loads them as object templates and checks the scene objects built from
 * them. The fixture supplies the sections, reward and quest that tile templates refer to by name,
 * and a test adds its own template before looking it up. Good templates are followed through Find
 * or Get to Instantiate, and the resulting components are read back. Broken tiles must fail with
 * an AssetError in the lookup itself, before anything is instantiated.
 */
#include <string>
#include <vector>

#include "ContentAssets.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Cell/EmptyCellBehaviour.h"
#include "Entities/Cell/ModelFeature.h"
#include "Entities/Grid/GridBehaviour.h"
#include "Entities/Quest/Quest.h"
#include "Runtime/Resources/AssetError.h"
#include "support/SceneTest.h"
#include "support/TempAssets.h"

using Runtime::ObjectTemplates;
using Runtime::SceneObject;

namespace {

class CellTemplateTest : public SceneTest {
protected:
    CellTemplateTest() {
        Content::ContentAssets::Register();
        assets.Write("DataObjects/Cell Types/Common", R"({"type": "CellType"})");
        for (const char* name : {"Farm", "Forest", "House"})
            assets.Write(std::string("DataObjects/Cell Sections/") + name,
                         std::string(R"({"type": "CellSection", "sectionType": ")") + name + "\"}");
        assets.Write(
            "DataObjects/Cell Sections/River",
            R"({"type": "CellSection", "sectionType": "River", "selfConnectedOnly": true})");
        assets.Write("DataObjects/Rewards/Three Tiles", R"({"type": "Reward", "amount": 3})");
        // References go by the last part of an asset's path: this quest names "Three Tiles" and
        // "River", and the tile below names "River 3", so a renamed path breaks the templates that
        // use it.
        assets.Write("DataObjects/Quests/River 3",
                     R"({"type": "QuestDescriptor", "cellsCount": 3, "cellsReward": "Three Tiles",
                         "cellSection": "River"})");
    }

    // Keeps the children's order, so comparing the result with a list checks the order too.
    static std::vector<std::string> ChildNames(const SceneObject& object) {
        std::vector<std::string> names;
        for (SceneObject* child : object.Children()) names.push_back(child->Name());
        return names;
    }

    // Constructed before the constructor body runs, so the body can already write through it.
    TempAssets assets;
};

// The position in "sections" is the edge number, 0 to 5, and null is an edge that shows nothing.
// The model draws each of the other edges once: water 0 and 3, field 1 and 2, trees 4. "Spring"
// has no edges because it sits in the middle. The malformed cases below search this text for exact
// fragments, so a change in spacing or order here can break them.
constexpr const char* riverTile = R"({
    "type": "CellTemplate",
    "cellType": "Common",
    "sections": ["River", "Farm", "Farm", "River", "Forest", null],
    "passthroughFilter": "River",
    "quest": {"questDescriptor": "River 3", "cellsCountMultiplier": 1.5},
    "model": [
        {"name": "Water_Straight", "edges": [0, 3]},
        {"name": "Field_East", "edges": [1, 2]},
        {"name": "Trees_West", "edges": [4]},
        {"name": "Spring"}
    ]
})";

TEST_F(CellTemplateTest, ATileTemplateBuildsTheTileItDescribes) {
    assets.Write("Prefabs/Cells/River Farm", riverTile);
    auto found = ObjectTemplates::Find("Prefabs/Cells/River Farm");
    ASSERT_NE(found, nullptr);
    // A repeated lookup must give the same template, not a second copy.
    EXPECT_EQ(found, ObjectTemplates::Find("Prefabs/Cells/River Farm"));
    SceneObject& tile = found->Instantiate();
    EXPECT_EQ(tile.Name(), "River Farm(Clone)");

    auto* cell = tile.GetComponent<CellBehaviour>();
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->RawSections().size(), 6u);
    EXPECT_EQ(cell->RawSections()[0]->Name(), "River");
    EXPECT_EQ(cell->RawSections()[4]->Name(), "Forest");
    EXPECT_EQ(cell->RawSections()[5], nullptr);
    EXPECT_EQ(cell->RawSections()[0], cell->RawSections()[3]);
    EXPECT_EQ(cell->PassthroughFilter(), cell->RawSections()[0]);
    EXPECT_EQ(cell->CellType()->Name(), "Common");
    // The edge without a section still has its entry, so the count stays at six.
    EXPECT_EQ(cell->Sections().Entries().size(), 6u);

    auto* quest = tile.GetComponent<Quest>();
    ASSERT_NE(quest, nullptr);
    EXPECT_TRUE(quest->IsQuestActive());
    EXPECT_EQ(quest->QuestDescriptor()->Name(), "River 3");
    EXPECT_EQ(quest->QuestDescriptor()->CellsReward()->Amount(), 3);
    EXPECT_FLOAT_EQ(quest->CellsCountMultiplier(), 1.5f);

    ASSERT_NE(cell->Model(), nullptr);
    // "Ground" comes first although the template does not list it, which shifts the listed
    // features by one: model[0] is child 1.
    EXPECT_EQ(ChildNames(*cell->Model()),
              (std::vector<std::string>{"Ground", "Water_Straight", "Field_East", "Trees_West",
                                        "Spring"}));
    auto* water = cell->Model()->Child(1).GetComponent<ModelFeature>();
    EXPECT_EQ(water->Kind(), "Water");
    EXPECT_EQ(water->Edges(), (std::vector<int>{0, 3}));
}

TEST_F(CellTemplateTest, AnOrdinaryTileCarriesAQuestInStateNone) {
    assets.Write("Prefabs/Cells/Farm", R"({"type": "CellTemplate", "cellType": "Common",
        "sections": ["Farm", "Farm", "Farm", "Farm", "Farm", "Farm"],
        "model": [{"name": "Field", "edges": [0, 1, 2, 3, 4, 5]}]})");
    SceneObject& tile = ObjectTemplates::Get("Prefabs/Cells/Farm").Instantiate();
    // The template has no "quest" field, yet the component must exist, with no descriptor and in
    // state None.
    auto* quest = tile.GetComponent<Quest>();
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->State(), QuestState::None);
    EXPECT_EQ(quest->QuestDescriptor(), nullptr);
    EXPECT_EQ(tile.GetComponent<CellBehaviour>()->PassthroughFilter(), nullptr);
}

TEST_F(CellTemplateTest, SlotAndBoardTemplatesBuildTheirComponents) {
    assets.Write("Prefabs/Empty Cell", R"({"type": "EmptyCellTemplate"})");
    assets.Write("Prefabs/Grid", R"({"type": "GridTemplate", "cellSize": 0.75})");
    SceneObject& slotObject = ObjectTemplates::Get("Prefabs/Empty Cell").Instantiate();
    auto* slot = slotObject.GetComponent<EmptyCellBehaviour>();
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(slot->meshRenderer);
    slot->HideModel();
    EXPECT_FALSE(slot->meshRenderer->ActiveSelf());
    slot->ShowModel();
    EXPECT_TRUE(slot->meshRenderer->ActiveSelf());
    int previews = 0;
    slot->OnCellPreview.Subscribe([&] { ++previews; });
    slot->CallPreviewEvent();
    EXPECT_EQ(previews, 1);
    SceneObject& board = ObjectTemplates::Get("Prefabs/Grid").Instantiate();
    EXPECT_FLOAT_EQ(board.GetComponent<GridBehaviour>()->cellSize, 0.75f);
}

TEST_F(CellTemplateTest, AMalformedTileTemplateNamesTheFileAndField) {
    struct Case {
        std::string from, to;  // a change to the good tile
        const char* field;
        const char* problem;
    };
    // Each row makes one change and gives the field path and part of the message expected for it.
    // With [1, 2] changed to [1, 3], the second edge of the second feature is wrong, hence
    // model[1].edges[1], and the message names River because sections[3] is River. With [1] alone
    // no single feature is at fault, so the error points at "model" as a whole.
    const Case cases[] = {
        {R"("Forest", null])", R"("Forest"])", "sections", "six edges, found 5"},
        {R"("Farm", "Farm")", R"("Farm", "Fram")", "sections[2]", "no CellSection named \"Fram\""},
        {R"("Common")", R"("Rare")", "cellType", "no CellType named \"Rare\""},
        {R"("River 3")", R"("River 9")", "quest.questDescriptor", "no QuestDescriptor named"},
        {R"("passthroughFilter": "River")", R"("passthroughFilter": "House")", "passthroughFilter",
         "shows no \"House\" edge"},
        {R"("Water_Straight")", R"("Lava_Straight")", "model[0].name", "known feature kind"},
        {R"("Spring"})", R"("Field_East"})", "model[3].name", "already has a node"},
        {R"("edges": [4])", R"("edges": [4, 5])", "model[2].edges[1]", "edge 5 shows nothing"},
        {R"("edges": [1, 2])", R"("edges": [1, 3])", "model[1].edges[1]", "edge 3 shows \"River\""},
        {R"("edges": [1, 2])", R"("edges": [1])", "model", "no feature draws edge 2"},
        {R"({"name": "Spring"})", R"({"name": "Spring", "edges": [0]})", "model[3].edges[0]",
         "sits in the middle"},
        {R"("cellsCountMultiplier": 1.5)", R"("cellsCountMultiplier": -1)",
         "quest.cellsCountMultiplier", "may not be negative"},
        {R"("passthroughFilter")", R"("passthruFilter")", "passthruFilter", "unknown field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        std::string text = riverTile;
        // Only the first match is replaced: "Farm", "Farm" begins at index 1, so the misspelt name
        // lands in sections[2].
        const auto at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        const auto file = assets.Write("Prefabs/Cells/Broken", text);
        // The cases share one path, so nothing loaded for an earlier case may remain when the new
        // text is looked up.
        Runtime::Resources::UnloadAll();
        ObjectTemplates::Clear();
        try {
            ObjectTemplates::Find("Prefabs/Cells/Broken");
            // Reached only when the lookup did not throw; the failure is recorded and the
            // remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const Runtime::AssetError& error) {
            EXPECT_EQ(error.File(), file.string());
            EXPECT_EQ(error.Field(), c.field);
            EXPECT_NE(error.Problem().find(c.problem), std::string::npos) << error.what();
        }
    }
}

// The quest counts River, but all six edges are Farm. The model covers them all, so the missing
// quest section is the rule under test.
TEST_F(CellTemplateTest, AQuestTileMustShowItsQuestSection) {
    assets.Write("Prefabs/Cells/Dry Quest", R"({"type": "CellTemplate", "cellType": "Common",
        "sections": ["Farm", "Farm", "Farm", "Farm", "Farm", "Farm"],
        "quest": {"questDescriptor": "River 3"},
        "model": [{"name": "Field", "edges": [0, 1, 2, 3, 4, 5]}]})");
    EXPECT_THROW(ObjectTemplates::Find("Prefabs/Cells/Dry Quest"), Runtime::AssetError);
}

}  // namespace
