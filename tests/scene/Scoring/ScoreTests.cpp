// The score of a placement, the score system's additions and saving, the score label and
// the floating score text.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "Data/GameData.h"
#include "Runtime/UI/Text.h"
#include "Systems/ScoreSystem/ScoreAddedIndicator.h"
#include "Systems/ScoreSystem/ScoreDisplay.h"
#include "Systems/ScoreSystem/ScoreTextSpawner.h"
#include "Utils/Tween/TweenManager.h"
#include "support/EngineSystems.h"
#include "support/ScoringScene.h"

using Data::Point;
using Scoring::Sections;

namespace {

// Builds small hex boards and checks what a tile earns, then follows the points into the score
// system, its label and the floating text. Put lays a tile down without paying for it, and ScoreOf
// then asks a calculator directly; Place goes through the running game and raises onScoreAdded.
// Both routes read the same board, so unpaid tiles still enlarge the regions of later ones. The
// derived fixtures reuse this setup, and need Start() first because the score pointer they hook
// into belongs to the running scene.
class ScoreTest : public Scoring::ScoringScene {
protected:
    std::uint32_t ScoreOf(CellBehaviour& cell) {
        return DirectNeighborScoreCalculator().CalculateScoreForCell(Board(), cell);
    }
    // Puts a tile on the board without scoring it.
    CellBehaviour& Put(Point point, Sections sections, const CellSection* passthrough = nullptr) {
        // Qualified because this method hides the base one, which takes the grid explicitly.
        return ScoringScene::Put(Board(), point, std::move(sections), cellType, passthrough);
    }
    Sections All(const CellSection& section) { return Sections(6, &section); }
};

TEST_F(ScoreTest, ATileNextToNothingEarnsItsOwnPoints) {
    Start();
    // Set before scoring, as the tiles share this cell type. Neither tile has a neighbour, and the
    // second has no sections at all, so both earn the bare 7.
    cellType->placementPoints = 7;
    EXPECT_EQ(ScoreOf(Put({0, 0}, All(s.forest))), 7u);
    EXPECT_EQ(ScoreOf(Put({5, 5}, Sections(6, nullptr))), 7u);
}

TEST_F(ScoreTest, WorkedExampleJoiningAForestOfFourAndARoadOfTwoEarnsSixty) {
    Start();
    // The forest region above the tile: A, B, C, D. The road: R, then A again.
    Put({0, -1}, {&s.forest, &s.forest, &s.road, &s.forest, &s.forest, &s.forest});  // A
    Put({0, -2}, All(s.forest));                                                     // B
    Put({1, -2}, All(s.forest));                                                     // C
    Put({-1, -1}, All(s.forest));                                                    // D
    Put({1, -1}, {nullptr, nullptr, nullptr, nullptr, &s.road, &s.road});            // R
    // Edge 0 faces A at (0, -1) and edge 1 faces R at (1, -1). A's edge 2 is road and meets R's
    // edge 5, so A belongs to both regions but pays once: 10 for the tile itself plus 10 each for
    // A, B, C, D and R makes 60.
    CellBehaviour& tile = Put({0, 0}, {&s.forest, &s.road, nullptr, nullptr, nullptr, nullptr});
    EXPECT_EQ(ScoreOf(tile), 60u);
}

TEST_F(ScoreTest, RegionsAreCountedOncePerTile) {
    struct Case {
        const char* name;
        std::function<void()> build;  // the tile to score stands at (0, 0)
        std::uint32_t expected;
    };
    const std::vector<Case> cases = {
        {"two edges into one region count each member once",
         [this] {
             // A ring of forest around (0, 0) joined to the tile through its north and
             // north-east edges.
             Put({0, -1}, All(s.forest));
             Put({1, -1}, All(s.forest));
             Put({1, -2}, All(s.forest));
             // Both forest edges lead into the same three tiles, so the result is 40; paying per
             // edge would give 70.
             Put({0, 0}, {&s.forest, &s.forest, nullptr, nullptr, nullptr, nullptr});
         },
         10 + 3 * 10},
        {"forest facing farmland adds nothing",
         [this] {
             Put({0, -1}, All(s.farm));
             Put({0, 0}, All(s.forest));
         },
         10},
        {"a section on several edges walks one region",
         [this] {
             Put({0, -1}, All(s.farm));
             Put({0, 1}, All(s.farm));
             // Farm on edges 0 and 3 is one section, so the tile itself links its two farm
             // neighbours into a region. The forest edges 1 and 2 face empty cells and add
             // nothing.
             Put({0, 0}, {&s.farm, &s.forest, &s.forest, &s.farm, nullptr, nullptr});
         },
         10 + 2 * 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty world, or tiles of the previous case would still stand around
        // (0, 0). Start() then makes the new board that the build function fills.
        Runtime::World::Reset();
        Start();
        c.build();
        EXPECT_EQ(ScoreOf(*Board().Grid().Get(Point(0, 0))), c.expected);
    }
}

TEST_F(ScoreTest, ATileWithoutTypeIsReportedByName) {
    Start();
    CellBehaviour& tile = Put({0, 0}, All(s.forest));
    tile.SetCellType(nullptr);
    try {
        ScoreOf(tile);
        // FAIL records a failure and returns without throwing, so the catch below cannot swallow
        // it.
        FAIL() << "expected an error";
    } catch (const Runtime::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Cell Restored (CellBehaviour) has no cell type");
    }
}

TEST_F(ScoreTest, EachPlacementAddsItsPointsAtTheTilesPosition) {
    Start();
    std::vector<AddScoreEvent::Payload> added;
    score->onScoreAdded.Add([&](const AddScoreEvent::Payload& p) { added.push_back(p); });
    Place({0, 0}, All(s.forest));
    CellBehaviour& second = Place({1, 0}, All(s.forest));
    // The first tile earns its own 10; the second earns 10 plus 10 for the forest neighbour it
    // joins.
    EXPECT_EQ(score->Score(), 10u + 20u);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[1].score, 20u);
    EXPECT_EQ(added[1].position, second.Owner().Position());
    EXPECT_EQ(added[1].position, Board().CellToPixel(1, 0));
}

TEST_F(ScoreTest, TheScoreWrapsAroundAt32Bits) {
    Start();
    score->AddScore(0xFFFFFFFFu);
    score->AddScore(2u);
    // 0xFFFFFFFF + 2 is 2^32 + 1, which leaves 1 in an unsigned 32-bit value.
    EXPECT_EQ(score->Score(), 1u);
}

TEST_F(ScoreTest, TheScoreIsSavedAndARestoredGameScoresOnlyNewTiles) {
    // Has to be assigned before Start(), which brings these tiles onto the board. They arrive
    // through Put, so the score is still 0 afterwards.
    restore = [this](GridBehaviour& grid) {
        ScoringScene::Put(grid, {0, 0}, Sections(6, &s.forest), cellType);
        ScoringScene::Put(grid, {1, 0}, Sections(6, &s.forest), cellType);
    };
    Start();
    EXPECT_EQ(score->Score(), 0u);
    Data::GameData saved;
    saved.score = 120;
    score->OnLoaded(saved);
    EXPECT_EQ(score->Score(), 120u);
    // The new tile earns 10 plus 10 for each of the two restored tiles in its region. Loading
    // replaced the score with 120, so the total is 150.
    Place({2, 0}, All(s.forest));
    EXPECT_EQ(score->Score(), 120u + 30u);
    Data::GameData written;
    score->OnSaving(written);
    EXPECT_EQ(written.score, 150u);
}

TEST_F(ScoreTest, StartingWithoutCalculatorEndsStartUp) {
    {
        // Assembled by hand in place of Start(), so that the score system can lack its calculator.
        // The hold keeps the systems from waking until all three exist.
        auto hold = Runtime::World::Current().HoldLifeCalls();
        Runtime::SceneObject& systems = EngineSystems();
        Create("GridCreateSystem", &systems).AddComponent<Scoring::TestGridCreateSystem>();
        Create("CellPlaceSystem", &systems).AddComponent<Scoring::TestCellPlaceSystem>();
        Create("ScoreSystem", &systems).AddComponent<ScoreSystem>();
    }
    Step();
    EXPECT_FALSE(log.Contains("All systems initialized"));
    ASSERT_FALSE(log.Errors().empty());
    EXPECT_NE(log.Errors()[0].find("has no score calculator"), std::string::npos);
}

class ScoreDisplayTest : public ScoreTest {
protected:
    // Call after Start(), when score is set, and before the next Step(), in which the display
    // first draws. The text component is on the same object, where the display finds its label.
    ScoreDisplay& MakeDisplay() {
        Runtime::SceneObject& label = Create("Score Label");
        label.AddComponent<Runtime::Text>();
        auto& display = label.AddComponent<ScoreDisplay>();
        display.scoreSystem = score;
        return display;
    }
    // The log entry expected for a redraw. Counting it reveals a redraw that leaves the text
    // unchanged.
    static constexpr const char* drawn = "Score Label (Text) ScoreSystem (ScoreSystem)";
};

TEST_F(ScoreDisplayTest, TheLabelPopsUpAndRedrawsOnEveryAdditionEvenOfZero) {
    Start();
    ScoreDisplay& display = MakeDisplay();
    Step();
    EXPECT_EQ(log.Count(drawn), 1);
    EXPECT_EQ(display.Label()->text, "0");
    EXPECT_EQ(display.Owner().LocalScale(), Runtime::Vector3(0.0f));
    // 31 frames are 0.517 s, just past the end of the tween.
    Step(31);  // 0.5 s of tween
    EXPECT_EQ(display.Owner().LocalScale(), Runtime::Vector3(1.0f));

    Place({0, 0}, All(s.forest));
    EXPECT_EQ(display.Label()->text, "10");
    score->AddScore(0u);
    // One draw at the start, one for the placement and one for the zero. The label reads 10 both
    // before and after the last, so the count is the sole evidence.
    EXPECT_EQ(log.Count(drawn), 3);
    EXPECT_EQ(display.Label()->text, "10");
}

TEST_F(ScoreDisplayTest, TheLabelShowsALoadedScore) {
    Start();
    ScoreDisplay& display = MakeDisplay();
    Step();
    Data::GameData saved;
    saved.score = 4321;
    score->OnLoaded(saved);
    // No frame is stepped after loading, so the label has to follow the load at once.
    EXPECT_EQ(display.Label()->text, "4321");
}

class ScoreTextTest : public ScoreTest {
protected:
    void AddSystems(Runtime::SceneObject&) override {
        Runtime::SceneObject& node = Create("Score Texts");
        spawner = &node.AddComponent<ScoreTextSpawner>();
        spawner->Template =
            std::make_shared<Runtime::ObjectTemplate>("Score Text", [](Runtime::SceneObject& root) {
                root.AddComponent<Runtime::Text>();
                root.AddComponent<ScoreAddedIndicator>();
            });
        // score must exist by the time AddSystems runs. The spawner is looked up when points are
        // added, so a test may still change its Template after Start().
        score->onScoreAdded.Add(
            [this](const AddScoreEvent::Payload& p) { spawner->SpawnScoreText(p); });
    }
    Runtime::SceneObject* FloatingText() {
        auto found = Runtime::World::Current().FindComponents<ScoreAddedIndicator>();
        return found.empty() ? nullptr : &found.front()->Owner();
    }
    ScoreTextSpawner* spawner = nullptr;
};

TEST_F(ScoreTextTest, TheFloatingTextRisesFromTheTileFadesAndGoesAfterOneSecond) {
    Start();
    CellBehaviour& tile = Place({2, -1}, All(s.forest));
    Runtime::SceneObject* text = FloatingText();
    ASSERT_NE(text, nullptr);
    const Runtime::Vector3 start = tile.Owner().Position();
    EXPECT_EQ(text->Position(), start);
    EXPECT_EQ(text->GetComponent<Runtime::Text>()->text, "+10");

    // The indicator starts in the next frame and its tweens move from the frame after.
    Step(61);
    // Guards the raw pointer taken before the steps: if the text had already gone, reading it
    // below would be invalid.
    ASSERT_NE(FloatingText(), nullptr);
    EXPECT_LT(glm::distance(text->Position(), start + Runtime::Vector3(0, 2, 0)), 1e-4f);
    EXPECT_NEAR(text->GetComponent<Runtime::Text>()->color.a, 0.0f, 1e-5f);
    // The tween clock sums frame steps, so the end may fall a few frames later.
    Step(5);
    EXPECT_EQ(FloatingText(), nullptr);
}

TEST_F(ScoreTextTest, TheTextLivesForTheLongerOfMoveAndFade) {
    Start();
    spawner->Template =
        std::make_shared<Runtime::ObjectTemplate>("Slow Fade", [](Runtime::SceneObject& root) {
            root.AddComponent<Runtime::Text>().outlineColor = {0, 0, 0, 0.8f};
            root.AddComponent<ScoreAddedIndicator>().fadeDuration = 2.0f;
        });
    // Passing a payload adds points at a chosen position, so no tile is needed.
    score->AddScore(AddScoreEvent::Payload{5, Runtime::Vector3(0)});
    Step(90);
    ASSERT_NE(FloatingText(), nullptr);
    const Runtime::Text& shown = *FloatingText()->GetComponent<Runtime::Text>();
    // 90 frames are 1.5 s of a 2 s fade, which leaves 1 - 1.5 / 2 = 0.25. The outline starts at
    // 0.8 and is scaled by the same factor, giving 0.2.
    EXPECT_NEAR(shown.color.a, 0.25f, 0.02f);
    EXPECT_NEAR(shown.outlineColor.a, 0.8f * 0.25f, 0.02f);  // its rim fades with it
    // 125 frames in all are 2.08 s, past the fade, which outlasts the one-second rise.
    Step(35);
    EXPECT_EQ(FloatingText(), nullptr);
}

}  // namespace
