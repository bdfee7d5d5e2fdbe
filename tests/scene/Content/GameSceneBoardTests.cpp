/*
 * Loads the game scene and checks that it starts with an empty board and no logged errors, then
 * puts one tile on the board and asks the place rules where the next could go.
 */
#include "Core/EngineBehaviour.h"
#include "Entities/Grid/GridBehaviour.h"
#include "Scenes/SceneBuilders.h"
#include "Systems/CellFactory/ICellFactory.h"
#include "Systems/CellPlaceRulesSystem/ICellPlaceRulesSystem.h"
#include "Systems/GridCreateSystem/IGridCreateSystem.h"
#include "support/SceneTest.h"

namespace {

class GameSceneBoardTest : public SceneTest {};

TEST_F(GameSceneBoardTest, TheGameSceneStartsWithAnEmptyBoardAndItsRules) {
    Content::RegisterScenes();
    Runtime::World::Current().LoadScene(Content::GameSceneName);
    // The scene gets two steps before its systems are fetched; the log line checked next shows
    // that they have been initialized by then.
    Step(2);
    EXPECT_TRUE(log.Contains("All systems initialized"));
    EXPECT_TRUE(log.Errors().empty());
    GridBehaviour* board = Core::EngineBehaviour::Get<IGridCreateSystem>().Grid();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->Grid().Count(), 0u);

    // A first tile from the authored set goes on the board and offers its six neighbours.
    auto& factory = Core::EngineBehaviour::Get<ICellFactory>();
    CellBehaviour* tile =
        factory.MakeCell(Runtime::ObjectTemplates::Find("Prefabs/Cells/Farm Full"));
    board->AddCell({0, 0}, tile);
    auto& rules = Core::EngineBehaviour::Get<ICellPlaceRulesSystem>();
    EXPECT_EQ(rules.GetAvailablePlaces(*tile, 1, false).size(), 6u);
}

}  // namespace
