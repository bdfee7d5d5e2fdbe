// The saved tile and board records: what resolves back into assets and what a file may
// hold that the game could not rebuild.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ContentAssets.h"
#include "Data/GridData.h"
#include "Data/RecordError.h"
#include "Definitions/CellSection.h"
#include "Definitions/CellType.h"
#include "Definitions/QuestDescriptor.h"

namespace {

// A tile that resolves without error. Tests change single aspects of it, so a failure can be put
// down to that change.
CellData ForestTile() {
    CellData cell;
    cell.rotation = 2;
    cell.point = {1, -1};
    cell.cellType = "DataObjects/Cell Types/Common";
    cell.prefab = "Prefabs/Cells/Forest Full";
    // Section points and sections are parallel: entry i of one belongs to entry i of the other,
    // and the points must be the six directions.
    cell.sectionPoints.assign(CellSection::Directions().begin(), CellSection::Directions().end());
    cell.sections.assign(6, "DataObjects/Cell Sections/Forest");
    return cell;
}

class SavedGameRecordsTest : public testing::Test {
protected:
    // Registers the game's content before each test, because the records hold only asset paths
    // that Resolve has to look up.
    SavedGameRecordsTest() { Content::ContentAssets::Register(); }
};

}  // namespace

TEST_F(SavedGameRecordsTest, ASavedTileFindsItsAssetsAgain) {
    CellData cell = ForestTile();
    cell.sections[3] = std::nullopt;                      // an edge without a section
    cell.sections[4] = "DataObjects/Cell Sections/Gone";  // a section that no longer exists
    cell.questState = QuestState::Completed;
    cell.questDescriptor = "DataObjects/Quests/Forest 4";
    cell.cellsToConnect = 6;
    // Resolve turns the stored paths into asset pointers and throws RecordError for a tile that
    // cannot be rebuilt.
    const CellData::Assets assets = cell.Resolve();
    ASSERT_NE(assets.cellTemplate, nullptr);
    EXPECT_EQ(assets.cellTemplate->Name(), "Forest Full");
    ASSERT_NE(assets.cellType, nullptr);
    EXPECT_EQ(assets.cellType->Name(), "Common");
    ASSERT_NE(assets.questDescriptor, nullptr);
    EXPECT_EQ(assets.questDescriptor->Name(), "Forest 4");
    ASSERT_EQ(assets.sections.size(), 6u);
    ASSERT_NE(assets.sections[0], nullptr);
    EXPECT_EQ(assets.sections[0]->Name(), "Forest");
    // An edge saved without a section and one whose section is gone both come back as null.
    // Neither is an error, unlike a missing template or tile type.
    EXPECT_EQ(assets.sections[3], nullptr);
    EXPECT_EQ(assets.sections[4], nullptr);
}

TEST_F(SavedGameRecordsTest, ATileTheGameCouldNotRebuildIsRefused) {
    // Pairs a fragment of the expected message with the edit that must provoke it; the edit is
    // applied to a fresh tile each time.
    struct Case {
        const char* what;
        std::function<void(CellData&)> spoil;
    };
    const Case cases[] = {
        {"names no tile template", [](CellData& c) { c.prefab = "Prefabs/Cells/Gone"; }},
        {"names no tile template", [](CellData& c) { c.prefab = "Prefabs/Grid"; }},
        {"names no tile template", [](CellData& c) { c.prefab = std::nullopt; }},
        {"names no tile type", [](CellData& c) { c.cellType = std::nullopt; }},
        {"has rotation 6", [](CellData& c) { c.rotation = 6; }},
        {"has rotation -1", [](CellData& c) { c.rotation = -1; }},
        {"unknown quest state 7", [](CellData& c) { c.questState = static_cast<QuestState>(7); }},
        {"quest without a descriptor", [](CellData& c) { c.questState = QuestState::Active; }},
        {"negative size", [](CellData& c) { c.cellsToConnect = -3; }},
        {"six directions", [](CellData& c) { c.sections.pop_back(); }},
        {"six directions", [](CellData& c) { c.sectionPoints[5] = c.sectionPoints[0]; }},
        {"six directions",
         [](CellData& c) {
             // The count stays at six, but (2, 0) is two steps away and so is no direction.
             c.sectionPoints[2] = {2, 0};
         }},
        {"six directions",
         [](CellData& c) {
             // Both arrays are emptied together, so their lengths still agree; equal length alone
             // is not enough.
             c.sectionPoints.clear();
             c.sections.clear();
         }},
    };
    for (const Case& c : cases) {
        CellData cell = ForestTile();
        c.spoil(cell);
        try {
            cell.Resolve();
            // Records the failure and carries on, so one run reports every case that was wrongly
            // accepted.
            ADD_FAILURE() << "accepted: " << c.what;
        } catch (const Data::RecordError& error) {
            EXPECT_NE(std::string(error.what()).find(c.what), std::string::npos) << error.what();
            // The message must also say which tile is at fault, with the point (1, -1) written as
            // 1:-1.
            EXPECT_NE(std::string(error.what()).find("at 1:-1"), std::string::npos) << error.what();
        }
    }
}

TEST_F(SavedGameRecordsTest, TheBoardsArraysAreParallelWithEachPointOnce) {
    GridData board;
    board.points = {{0, 0}, {1, -1}};
    // Both tiles carry the point (1, -1) while the board lists the first at (0, 0). Check accepts
    // this, so it does not compare a tile's own point with the board's.
    board.cells = {ForestTile(), ForestTile()};
    EXPECT_NO_THROW(board.Check());

    // Three points now stand against two tiles.
    board.points.push_back({0, 1});
    EXPECT_THROW(board.Check(), Data::RecordError);
    // The lengths agree again, so only the repeated point can cause the error.
    board.points = {{0, 0}, {0, 0}};
    EXPECT_THROW(board.Check(), Data::RecordError);
    // The points are valid once more and only the second tile is spoiled, so a check that stopped
    // after the first tile would miss it.
    board.points = {{0, 0}, {1, -1}};
    board.cells[1].prefab = "Prefabs/Cells/Gone";
    EXPECT_THROW(board.Check(), Data::RecordError) << "every tile is checked";
}
