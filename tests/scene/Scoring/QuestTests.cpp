// Quests on placed tiles: their sizes, completion (with points, sound and events) and
// failure, the order of the checks, previews, restored quests, and a long random game in
// which no open quest is ever left completable or failed.
#include <gtest/gtest.h>

#include <random>

#include "Data/GameData.h"
#include "Runtime/Core/Errors.h"
#include "Systems/CellPlaceRulesSystem/ICellPlaceRulesSystem.h"
#include "support/ScoringScene.h"

using Data::Point;
using Scoring::Sections;

namespace {

class QuestTest : public Scoring::ScoringScene {
protected:
    Sections All(const CellSection& section) { return Sections(6, &section); }
    // Sections with `section` on the given edges and farmland elsewhere.
    Sections Only(const CellSection& section, std::vector<int> edges) {
        Sections sections(6, &s.farm);
        for (int edge : edges) sections[edge] = &section;
        return sections;
    }
    std::shared_ptr<QuestDescriptor> forestQuest = Descriptor("Forest Quest", s.forest, 3);
};

TEST_F(QuestTest, EachQuestAsksForTwoMoreTilesThanTheOneBefore) {
    Start();
    // The first fails at once (no forest edge), the second is completed, the third is open.
    Quest& first = QuestOf(Place({0, 0}, All(s.farm), forestQuest, nullptr, "First"));
    Quest& second = QuestOf(Place({10, 0}, All(s.forest), forestQuest, nullptr, "Second"));
    for (const Point& direction : CellSection::Directions())
        if (second.State() == QuestState::Active) Place(Point(10, 0) + direction, All(s.forest));
    Quest& third = QuestOf(Place({20, 0}, All(s.forest), forestQuest, nullptr, "Third"));

    EXPECT_EQ(first.CellsToConnect(), 3);
    EXPECT_EQ(second.CellsToConnect(), 5);
    EXPECT_EQ(third.CellsToConnect(), 7);
    EXPECT_EQ(first.State(), QuestState::Failed);
    EXPECT_EQ(second.State(), QuestState::Completed);
    EXPECT_EQ(third.State(), QuestState::Active);
    EXPECT_EQ(quests->Quests(), (std::vector<Quest*>{&first, &second, &third}));
}

TEST_F(QuestTest, AQuestPlacedIntoALargeEnoughRegionIsCompletedAtOnceWithoutALogLine) {
    Start();
    for (Point point : {Point(0, -1), Point(1, -1), Point(1, -2)}) Place(point, All(s.forest));
    std::vector<AddScoreEvent::Payload> added;
    score->onScoreAdded.Add([&](const AddScoreEvent::Payload& p) { added.push_back(p); });
    std::vector<Quest*> rewarded;
    quests->OnQuestCompleted().Subscribe([&](Quest* quest) { rewarded.push_back(quest); });

    CellBehaviour& tile = Place({0, 0}, All(s.forest), forestQuest, nullptr, "Quest Tile");
    Quest& quest = QuestOf(tile);
    EXPECT_EQ(quest.State(), QuestState::Completed);
    EXPECT_EQ(rewarded, std::vector<Quest*>{&quest});
    // The quest's points come first (quests run before the score), at the quest tile.
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[0].score, 3u);
    EXPECT_EQ(added[0].position, tile.Owner().Position());
    EXPECT_EQ(added[1].score, 10u + 3 * 10u);
    EXPECT_EQ(sounds->played, (std::vector<std::pair<std::string, float>>{{"Quest Complete", -1}}));
    EXPECT_EQ(log.Count("Completed quest Quest Tile (Quest): Forest Quest (QuestDescriptor)"), 0);
}

TEST_F(QuestTest, AQuestFarAwayIsCompletedThroughAChainAndLogged) {
    Start();
    Quest& quest = QuestOf(Place({0, 0}, All(s.forest), Descriptor("Forest Quest", s.forest, 2),
                                 nullptr, "Quest Tile"));
    Place({1, 0}, All(s.forest));
    EXPECT_EQ(quest.CalculateLeftCells(), 1);
    Place({2, 0}, All(s.forest));  // joins the region through (1, 0) only
    EXPECT_EQ(quest.State(), QuestState::Completed);
    EXPECT_EQ(log.Count("Completed quest Quest Tile (Quest): Forest Quest (QuestDescriptor)"), 1);
}

TEST_F(QuestTest, AnEnclosedForestFailsWithThePlacementThatClosesItsLastOpenEdge) {
    Start();
    std::vector<std::string> failedObjects;
    quests->questFailed.Add(
        [&](Runtime::SceneObject& tile) { failedObjects.push_back(tile.Name()); });
    std::vector<const QuestDescriptor*> failedDescriptors;
    CellBehaviour& tile =
        Place({0, 0}, All(s.forest), Descriptor("Big Forest", s.forest, 20), nullptr, "Quest Tile");
    Quest& quest = QuestOf(tile);
    quest.OnQuestFailed.Subscribe(
        [&](const QuestDescriptor* d) { failedDescriptors.push_back(d); });
    const auto& directions = CellSection::Directions();
    for (std::size_t i = 0; i < directions.size(); ++i) {
        EXPECT_EQ(quest.State(), QuestState::Active) << i;
        Place(directions[i], All(s.farm));
    }
    EXPECT_EQ(quest.State(), QuestState::Failed);
    EXPECT_EQ(failedObjects, std::vector<std::string>{"Quest Tile"});
    EXPECT_EQ(failedDescriptors,
              std::vector<const QuestDescriptor*>{quest.QuestDescriptor().get()});
    EXPECT_EQ(sounds->played.back().first, "Quest Fail");
}

TEST_F(QuestTest, OnlyEdgesOnTheRegionsRunThroughATileKeepAQuestOpen) {
    struct Case {
        const char* name;
        Sections member;  // the forest tile east of the quest tile, entered at its edge 5
        QuestState expected;
    };
    const std::vector<Case> cases = {
        // Edge 2 faces a free point but is not beside edge 5: a separate forest.
        {"an edge off the run", Only(s.forest, {5, 2}), QuestState::Failed},
        // Edge 4 continues the run from edge 5 and faces the free point (0, 1).
        {"an edge on the run", Only(s.forest, {5, 4}), QuestState::Active},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::World::Reset();
        Start();
        Quest& quest = QuestOf(Place({0, 0}, Only(s.forest, {2}), forestQuest));
        EXPECT_EQ(quest.State(), QuestState::Active);
        Place({1, 0}, c.member);
        EXPECT_EQ(quest.State(), c.expected);
    }
}

// A tile that joins a region can also cut it: it reaches a tile of the region through
// another arc of that tile, earlier than the walk did before, and what lay beyond the arc
// the tile used to be entered by drops out.
TEST_F(QuestTest, ATileReachingARegionTileEarlierThroughAnotherArcCutsOffWhatLayBeyond) {
    Start();
    Quest& quest = QuestOf(Place({0, 0}, Only(s.forest, {2}), Descriptor("Forest", s.forest, 10)));
    Place({1, 0}, All(s.forest), nullptr, &s.forest);  // carries the forest across
    Place({1, 1}, Only(s.forest, {0, 1}));
    Place({2, 0}, Only(s.forest, {0, 3, 4}));  // two arcs: edge 0, and edges 3 and 4
    Place({2, 1}, Only(s.forest, {0, 3}), nullptr, &s.forest);
    Place({2, 2}, Only(s.forest, {0}));
    EXPECT_EQ(quest.LeftCellsNow(), 5);

    Place({2, -1}, Only(s.forest, {3, 4}));  // enters (2, 0) at its edge 0
    EXPECT_EQ(quest.CalculateLeftCells(), 6);
    EXPECT_EQ(quest.LeftCellsNow(), 6);
    EXPECT_EQ(quest.CheckRegion().openPoints, quest.OpenPoints());
    EXPECT_EQ(quest.State(), QuestState::Active);
    // The tiles cut off are not the region's any more: a tile beside them changes nothing.
    EXPECT_FALSE(quest.MayChangeAt({3, 2}));
}

// A tile that joins a separate forest to a region takes in the whole forest, but when that
// forest reaches a region tile earlier than the walk did, through another arc of it, what
// lay beyond that tile's old arc drops out.
TEST_F(QuestTest, ARegionJoinedThroughANewTileIsTakenInUpToWhereItChangesTheWalk) {
    Start();
    Quest& quest = QuestOf(Place({0, 0}, Only(s.forest, {2}), Descriptor("Forest", s.forest, 20)));
    Place({1, 0}, All(s.forest), nullptr, &s.forest);  // carries the forest across
    Place({1, -1}, All(s.forest));
    Place({1, 1}, Only(s.forest, {0, 1, 2, 3}));
    Place({2, 0}, Only(s.forest, {0, 3, 4}));  // two arcs: edge 0, and edges 3 and 4
    Place({2, 1}, Only(s.forest, {0, 3, 4}), nullptr, &s.forest);  // (1, 2) open, as from (1, 1)
    for (int y = 2; y <= 11; ++y) Place({2, y}, Only(s.forest, {0, 3}), nullptr, &s.forest);
    // Apart from the region: a forest bridge to the arc at edge 0 of (2, 0), and a forest of
    // two tiles beyond (1, -1).
    Place({2, -1}, Only(s.forest, {0, 3}), nullptr, &s.forest);
    Place({0, -2}, Only(s.forest, {3, 4}));
    Place({-1, -1}, Only(s.forest, {0, 1}));
    EXPECT_EQ(quest.LeftCellsNow(), 5);

    struct Step {
        const char* name;
        Point point;
        Sections sections;
        std::int32_t left;
    };
    const std::vector<Step> steps = {
        // Joins (1, -1) to the forest of two: all three are taken in.
        {"a forest joined", {0, -1}, Only(s.forest, {0, 1, 2}), 2},
        // Joins (1, -1) to the bridge, which enters (2, 0) at its edge 0 before (1, 1) does:
        // the line from (2, 1) on, more than half the region, drops out.
        {"a forest that cuts", {2, -2}, Only(s.forest, {3, 4}), 11},
        // Beside a tile found since: the region goes on growing from it.
        {"a forest beside them", {-1, -2}, All(s.forest), 10},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Place(step.point, step.sections);
        EXPECT_EQ(quest.CalculateLeftCells(), step.left);
        EXPECT_EQ(quest.LeftCellsNow(), step.left);
        EXPECT_EQ(quest.CheckRegion().openPoints, quest.OpenPoints());
        EXPECT_EQ(quests->OpenPoints(quest), quest.OpenPoints());
    }
}

// Every tile of a long chain is slotted in below the one before, each time into less room
// between the steps around it, until the steps have to be numbered again.
TEST_F(QuestTest, AChainGrownAtItsFarEndKeepsTheCountAndOpenPointsOfAWalk) {
    Start();
    Quest& quest = QuestOf(Place({0, 0}, All(s.forest), Descriptor("Long Forest", s.forest, 200)));
    for (int x = 1; x <= 100; ++x) {
        Place({x, 0}, All(s.forest));
        ASSERT_EQ(quest.LeftCellsNow(), quest.CalculateLeftCells()) << "tile " << x;
        ASSERT_EQ(quests->OpenPoints(quest), quest.OpenPoints()) << "tile " << x;
    }
    EXPECT_EQ(quest.LeftCellsNow(), 100);
}

TEST_F(QuestTest, APlacementThatFillsAndClosesARegionCompletesTheQuest) {
    Start();
    Quest& quest = QuestOf(Place({0, 0}, Only(s.forest, {2}), Descriptor("Small", s.forest, 1)));
    Place({1, 0}, Only(s.forest, {5}));
    EXPECT_TRUE(quest.IsFailed());
    EXPECT_EQ(quest.State(), QuestState::Completed);
    EXPECT_FALSE(log.Contains("Quest Fail"));
    EXPECT_EQ(sounds->played.size(), 1u);
}

TEST_F(QuestTest, ACompletedQuestStaysListedAndIsNeverCheckedAgain) {
    Start();
    Quest& quest = QuestOf(Place({0, 0}, All(s.forest), Descriptor("Small", s.forest, 1)));
    Place({1, 0}, All(s.forest));
    ASSERT_EQ(quest.State(), QuestState::Completed);
    for (const Point& direction : CellSection::Directions()) Place(direction, All(s.farm));
    Place({2, 0}, All(s.forest));
    EXPECT_EQ(quest.State(), QuestState::Completed);
    EXPECT_EQ(quests->Quests(), std::vector<Quest*>{&quest});
    EXPECT_EQ(sounds->played.size(), 1u);
}

TEST_F(QuestTest, CompletionAddsPointsPlaysRaisesAndOnlyThenCompletesTheQuest) {
    Start();
    std::vector<std::string> steps;
    score->onScoreAdded.Add([&](const AddScoreEvent::Payload&) {
        if (steps.empty()) steps.push_back("points");
    });
    quests->questCompleted.Add([&](Runtime::SceneObject& tile) {
        steps.push_back("questCompleted " + tile.Name() + " after " +
                        Runtime::Format("{0}", sounds->played.size()) + " sound");
    });
    quests->OnQuestCompleted().Subscribe([&](Quest* q) {
        steps.push_back(q->State() == QuestState::Active ? "OnQuestCompleted while active"
                                                         : "OnQuestCompleted too late");
    });
    Quest& quest = QuestOf(
        Place({0, 0}, All(s.forest), Descriptor("Small", s.forest, 1), nullptr, "Quest Tile"));
    quest.OnQuestCompleted.Subscribe([&](const QuestDescriptor*) { steps.push_back("quest"); });
    Place({1, 0}, All(s.forest));
    EXPECT_EQ(steps, (std::vector<std::string>{"points", "questCompleted Quest Tile after 1 sound",
                                               "OnQuestCompleted while active", "quest"}));
}

TEST_F(QuestTest, PointsAreTheMultipliedSizeRoundedDown) {
    Start();
    Quest& quest = QuestOf(MakeTile(All(s.forest), forestQuest));
    struct Case {
        float multiplier;
        std::optional<std::int32_t> size;
        std::int32_t points;
    };
    for (const Case& c :
         std::vector<Case>{{1.5f, 5, 7}, {1.0f, 9, 9}, {0.0f, 9, 0}, {2.0f, std::nullopt, 0}}) {
        quest.cellsCountMultiplier = c.multiplier;
        quest.SetCellsToConnect(c.size);
        EXPECT_EQ(quest.CalculateScore(), c.points) << c.multiplier;
    }
}

TEST_F(QuestTest, AQuestWithoutDescriptorCannotBeAskedAboutItself) {
    Start();
    Quest& quest = QuestOf(MakeTile(All(s.forest)));
    for (auto ask : std::vector<std::function<void()>>{[&] { quest.CanBeCompleted(); },
                                                       [&] { quest.CalculateScore(); }}) {
        try {
            ask();
            ADD_FAILURE() << "expected an error";
        } catch (const Runtime::InvalidOperationError& error) {
            EXPECT_STREQ(error.what(), "No quest is assigned to object");
        }
    }
}

TEST_F(QuestTest, APreviewedQuestCountsWhatWouldBeMissingAtItsPointAndLeavesTheBoardAsItWas) {
    Start();
    Place({0, 0}, All(s.forest));
    Place({0, -1}, All(s.forest));
    Place({5, 0}, All(s.farm));
    Quest& quest = QuestOf(MakeTile(Only(s.forest, {0}), forestQuest));
    CellBehaviour& preview = *quest.Cell();

    std::vector<std::int32_t> required, left;
    for (Point point : {Point(0, 1), Point(5, 1)}) {
        preview.SetPoint(point);
        quest.OnPreview();
        required.push_back(*quest.CellsToConnect());
        left.push_back(quest.CalculateLeftCells());
        EXPECT_FALSE(Board().Grid().CellExists(point));
    }
    EXPECT_EQ(required, (std::vector<std::int32_t>{3, 3}));
    EXPECT_EQ(left, (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(Board().Grid().Count(), 3u);
    EXPECT_TRUE(quests->Quests().empty());
}

TEST_F(QuestTest, RestoredQuestsKeepTheirSizesAndAreCheckedByTheFirstNewPlacement) {
    std::shared_ptr<QuestDescriptor> descriptor = forestQuest;
    restore = [&](GridBehaviour& grid) {
        // A completed quest, and an open one whose region is already large enough.
        for (auto [point, state, size] : {std::tuple{Point(0, 0), QuestState::Completed, 3},
                                          std::tuple{Point(10, 0), QuestState::Active, 5}}) {
            CellBehaviour& cell = MakeTile(All(s.forest), descriptor, nullptr, "Restored Quest");
            grid.AddCell(point, &cell);
            Quest& quest = QuestOf(cell);
            quest.SetState(state);
            quest.SetCellsToConnect(size);
            quest.AssignQuest(descriptor);
        }
        for (const Point& direction : CellSection::Directions())
            ScoringScene::Put(grid, Point(10, 0) + direction, All(s.forest), cellType);
    };
    Start();
    ASSERT_EQ(quests->Quests().size(), 2u);
    Quest& open = *quests->Quests()[1];
    EXPECT_EQ(open.State(), QuestState::Active);
    EXPECT_EQ(open.CellsToConnect(), 5);

    Quest& next = QuestOf(Place({-20, 0}, All(s.forest), descriptor));
    EXPECT_EQ(next.CellsToConnect(), 3 + 2 * 2);
    EXPECT_EQ(open.State(), QuestState::Completed);
    EXPECT_EQ(log.Count("Completed quest Restored Quest (Quest): Forest Quest (QuestDescriptor)"),
              1);
}

// Random games of random tiles on random free points (in a legal rotation), a quest on
// every sixth tile: after every placement no open quest may be completable or failed,
// just as if every quest of the game had been checked, and the open points the quests
// system keeps are those a walk of the region finds; every quest that the system completes
// or fails is one that a walk of its region finds complete or closed at that moment. In
// the later kinds of game many tiles show a kind on two separate arcs, so that a region
// depends on which arc the walk reaches first, and quests are larger; on a compact board
// (tiles put on the oldest free points) regions grow large, and every open quest's own
// check must say what a walk says after every placement; the largest quests (on split arcs
// too) keep regions open long enough for many new tiles to change the walk's order from deep
// inside them.
TEST_F(QuestTest, RandomGamesLeaveNoOpenQuestCompletableOrFailed) {
    struct Game {
        const char* name;
        bool splitArcs;  // a kind on two single edges apart, besides one arc of a kind
        bool compact;    // on one of the three oldest free points, not on any
        int tiles;
        std::int32_t larger;  // added to every quest's base count
    };
    const Game games[] = {
        {"spread", false, false, 150, 0},
        {"spread, split arcs", true, false, 400, 3},
        {"compact, split arcs", true, true, 300, 12},
        {"compact, large", false, true, 450, 40},
        {"compact, split arcs, large", true, true, 300, 40},
    };
    for (const Game& game : games) {
        int completed = 0, failed = 0;
        for (unsigned seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(testing::Message() << game.name << ", seed " << seed);
            Runtime::World::Reset();
            Start();
            auto& rules = Core::EngineBehaviour::Get<ICellPlaceRulesSystem>();
            // Forest more often in the later games, so that its regions grow large.
            const std::vector<const CellSection*> kinds =
                game.splitArcs ? std::vector<const CellSection*>{&s.forest, &s.forest, &s.forest,
                                                                 &s.farm,   &s.road,   nullptr}
                               : std::vector<const CellSection*>{&s.farm, &s.forest, &s.forest,
                                                                 &s.road, nullptr};
            const std::vector<std::shared_ptr<QuestDescriptor>> descriptors = {
                Descriptor("Forest", s.forest, 1 + game.larger),
                Descriptor("Farm", s.farm, 2 + game.larger),
                Descriptor("Road", s.road, 1 + game.larger)};
            std::mt19937 random(seed);
            auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
            std::vector<Point> frontier = {Point(0, 0)};
            int placed = 0;
            quests->questCompleted.Add([&](Runtime::SceneObject& object) {
                ++completed;
                EXPECT_EQ(object.GetComponent<Quest>()->CalculateLeftCells(), 0)
                    << "tile " << placed;
            });
            quests->questFailed.Add([&](Runtime::SceneObject& object) {
                ++failed;
                EXPECT_TRUE(object.GetComponent<Quest>()->IsFailed()) << "tile " << placed;
            });
            while (placed < game.tiles) {
                const std::size_t at = pick(game.compact ? std::min<std::size_t>(3, frontier.size())
                                                         : frontier.size());
                const Point point = frontier[at];
                // One kind on most edges, often another on an arc of one to three edges, or
                // on two single edges apart.
                const CellSection* main = kinds[pick(kinds.size())];
                Sections sections(6, main);
                if (pick(3) != 0) {
                    const CellSection* other = kinds[pick(kinds.size())];
                    const std::size_t first = pick(6);
                    if (game.splitArcs && pick(2) == 0) {
                        sections[first] = other;
                        sections[(first + 2 + pick(3)) % 6] = kinds[pick(kinds.size())];
                    } else {
                        const std::size_t length = 1 + pick(3);
                        for (std::size_t i = 0; i < length; ++i) sections[(first + i) % 6] = other;
                    }
                }
                const CellSection* passthrough = pick(2) == 0 ? main : nullptr;
                const bool questTile = placed % 6 == 5;
                CellBehaviour& cell =
                    MakeTile(sections, questTile ? descriptors[pick(descriptors.size())] : nullptr,
                             passthrough);
                cell.SetPoint(point);
                const std::vector<std::int32_t> rotations = rules.GetAvailableRotations(cell);
                if (rotations.empty()) {
                    Runtime::SceneObject::DestroyImmediate(&cell.Owner());
                    continue;
                }
                frontier.erase(frontier.begin() + static_cast<std::ptrdiff_t>(at));
                placement->PlaceCellAt(cell, point.x, point.y, rotations[pick(rotations.size())]);
                ++placed;
                for (const Point& direction : CellSection::Directions()) {
                    const Point next = point + direction;
                    if (!Board().Grid().CellExists(next) &&
                        std::find(frontier.begin(), frontier.end(), next) == frontier.end())
                        frontier.push_back(next);
                }
                for (Quest* quest : quests->Quests()) {
                    if (!quest->IsQuestActive()) continue;
                    ASSERT_FALSE(quest->CanBeCompleted()) << "tile " << placed;
                    ASSERT_FALSE(quest->IsFailed()) << "tile " << placed;
                    // What the system kept of the last check is what a walk finds now.
                    ASSERT_EQ(quests->OpenPoints(*quest), quest->OpenPoints()) << "tile " << placed;
                    ASSERT_EQ(quest->LeftCellsNow(), quest->CalculateLeftCells())
                        << "tile " << placed;
                    if (!game.compact) continue;
                    const Quest::RegionCheck check = quest->CheckRegion();
                    ASSERT_EQ(check.leftCells, quest->CalculateLeftCells()) << "tile " << placed;
                    ASSERT_EQ(check.openPoints, quest->OpenPoints()) << "tile " << placed;
                }
            }
            EXPECT_EQ(quests->Quests().size(), static_cast<std::size_t>(game.tiles / 6));
        }
        EXPECT_GE(completed, 5) << game.name << ", failed " << failed;
        EXPECT_GE(failed, 5) << game.name << ", completed " << completed;
    }
}

}  // namespace
