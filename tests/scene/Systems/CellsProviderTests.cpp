/*
 * Runs the tile providers of the three game modes, their views, the shared tile supply and the
 * blitz clock face through real engine frames, with recording fakes for placement, preview and
 * game over. Most tests call Start to build an engine around one provider, subscribe or load a
 * save while nothing has initialised yet, and then use Step to run the frame in which the systems
 * start. From there they pop tiles, pass time or click, and compare the recorded events with exact
 * sequences. The order matters: a subscription or a save that comes after the first Step misses
 * the initial report. Tests that need no engine build the supply or the clock directly.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "Core/EngineBehaviour.h"
#include "Data/GameData.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Cell/EmptyCellBehaviour.h"
#include "Entities/UI/TimeoutView.h"
#include "Runtime/Core/Errors.h"
#include "Runtime/UI/Button.h"
#include "Runtime/UI/Text.h"
#include "Systems/CellsProviderSystem/Blitz/BlitzCellsProvider.h"
#include "Systems/CellsProviderSystem/Blitz/BlitzCellsProviderView.h"
#include "Systems/CellsProviderSystem/CellsProviderSystem.h"
#include "Systems/CellsProviderSystem/Classic/ClassicCellsProvider.h"
#include "Systems/CellsProviderSystem/Classic/ClassicCellsProviderView.h"
#include "Systems/CellsProviderSystem/Creative/CreativeCellsProvider.h"
#include "Systems/CellsProviderSystem/Creative/CreativeCellsProviderView.h"
#include "support/SceneTest.h"

using Runtime::ObjectTemplate;
using Runtime::SceneObject;
using Template = ICellsProvider::Template;

namespace {

// The builder adds nothing to the object, so templates differ by name and pointer alone. The tests
// compare the shared pointers, which is how a drawn tile is traced back to its list.
Template MakeTemplate(const std::string& name) {
    return std::make_shared<ObjectTemplate>(name, [](SceneObject&) {});
}

// A counter or label: a text element one level down.
Template LabelTemplate(const std::string& name) {
    return std::make_shared<ObjectTemplate>(name, [](SceneObject& root) {
        SceneObject::Create("Text", &root).AddComponent<Runtime::Text>();
    });
}

// Records what the Creative skip asks of the placement system.
class FakePlaceSystem : public Core::System, public ICellPlaceSystem {
public:
    std::int32_t TotalCellsPlaced() const override { return 0; }
    const std::unordered_set<EmptyCellBehaviour*>& EmptyCells() const override { return slots; }
    void PlaceCellAt(CellBehaviour&, std::int32_t, std::int32_t, std::int32_t) override {}
    // Counting the calls lets a test tell one rebuild per skip from none or several.
    void RegenerateEmptyCells() override { ++regenerated; }
    void DestroyEmptyCells() override {}
    Runtime::SceneObject& MakeEmptyCell(std::int32_t, std::int32_t) override {
        // The signature demands a reference and there is no slot to hand out, so a call that gets
        // here ends the test with an exception.
        throw Runtime::InvalidOperationError("This placement makes no free slots");
    }
    Runtime::Event<CellBehaviour*>& OnCellPlaced() override { return placed; }

    int regenerated = 0;
    std::unordered_set<EmptyCellBehaviour*> slots;
    Runtime::Event<CellBehaviour*> placed;
};

// A preview that is shown or not; MakePreviewCell remembers where it was asked to draw.
class FakePreviewSystem : public Core::System, public ICellPreviewSystem {
public:
    Runtime::Event<CellBehaviour*>& OnPreview() override { return preview; }
    Runtime::Event<CellBehaviour*>& OnPreviewRotate() override { return rotate; }
    bool LockedPlacement() const override { return false; }
    void SetLockedPlacement(bool) override {}
    bool HasPreview() const override { return shown != nullptr; }
    std::int32_t Rotation() const override { return 0; }
    CellBehaviour* PreviewCell() const override { return shown; }
    EmptyCellBehaviour* ReplacedEmptyCell() const override { return nullptr; }
    void PreviewCellAt(EmptyCellBehaviour&) override {}
    // Notes the point first and then puts the prepared cell in place of the shown one. If a test
    // leaves redrawn null, a call also makes HasPreview false.
    void MakePreviewCell(const Data::Point& point) override {
        madeAt.push_back(point);
        shown = redrawn;
    }

    CellBehaviour* shown = nullptr;
    CellBehaviour* redrawn = nullptr;
    std::vector<Data::Point> madeAt;
    Runtime::Event<CellBehaviour*> preview, rotate;
};

// Ending takes effect at once here, with no frame in between, so a test can switch the game to
// over between two calls.
class FakeGameOver : public Core::System, public IGameOverSystem {
public:
    void EndGame() override { over = true; }
    bool CanContinue() const override { return false; }
    bool IsGameOver() const override { return over; }
    bool over = false;
};

// The protected fields above all serve as input to Start: a test that changes the frequency, the
// quest switch or the lists has to do so before calling it. The four pointers below are filled by
// Start and refer to objects of the current world.
class CellsProviderTest : public SceneTest {
protected:
    // An engine whose systems are the given mode provider (and, for Creative, the two
    // collaborators), with the shared queue on its own object; one frame initialises it.
    template <typename TProvider>
    TProvider& Start(int pending = 2, const std::function<void(TProvider&)>& author = {}) {
        // Life calls wait until this guard goes out of scope on return. Without it a component
        // would wake inside AddComponent, before the fields assigned in the lines after it are
        // set.
        auto hold = Runtime::World::Current().HoldLifeCalls();
        SceneObject& root = Create("Engine");
        auto& engine = root.AddComponent<Core::EngineBehaviour>();
        SceneObject& systems = Create("Systems", &root);
        // The supply gets a root object of its own rather than a place under the systems object,
        // so the provider can reach it only through the pointer assigned below.
        supply = &Create("CellsProvider").AddComponent<CellsProviderSystem>();
        supply->cellSpawnRules = ordinary;
        supply->questCells = quests;
        supply->questsSpawnFrequency = frequency;
        supply->questsEnabled = questsEnabled;
        auto& provider = Create("Provider", &systems).AddComponent<TProvider>();
        provider.pendingCellsCount = pending;
        provider.cellsProviderSystem = supply;
        // Runs while life calls are still held, so a view added to the provider's object or a
        // changed starting stock is in place before anything initialises.
        if (author) author(provider);
        place = &Create("Place", &systems).AddComponent<FakePlaceSystem>();
        preview = &Create("Preview", &systems).AddComponent<FakePreviewSystem>();
        gameOver = &Create("GameOver", &systems).AddComponent<FakeGameOver>();
        // Handed over last, when the provider and the three fakes are already children of the
        // systems object.
        engine.SetSystems(&systems);
        return provider;
    }

    // Compares pointers, not names, so it holds only for templates taken from this fixture's own
    // list.
    bool IsQuest(const Template& cell) const {
        for (const auto& quest : quests)
            if (quest == cell) return true;
        return false;
    }

    std::vector<Template> ordinary{MakeTemplate("Farm"), MakeTemplate("Forest"),
                                   MakeTemplate("Houses")};
    std::vector<Template> quests{MakeTemplate("QuestForest"), MakeTemplate("QuestRiver")};
    // Five ordinary draws come before each quest tile, so quests fall on draws 6, 12 and so on.
    int frequency = 5;
    bool questsEnabled = true;
    CellsProviderSystem* supply = nullptr;
    FakePlaceSystem* place = nullptr;
    FakePreviewSystem* preview = nullptr;
    FakeGameOver* gameOver = nullptr;
};

TEST_F(CellsProviderTest, TheSixthTileDrawnAndPoppedIsTheFirstQuestTile) {
    auto& provider = Start<ClassicCellsProvider>();
    Step();
    std::vector<bool> popped;
    // Two tiles are drawn at start and one more after each pop, so 12 pops take 14 draws. The
    // pattern still counts from the first draw because the queue keeps its order: pop 6 hands out
    // draw 6.
    for (int i = 0; i < 12; ++i) popped.push_back(IsQuest(provider.PopCell()));
    // Five ordinary, one quest, five ordinary, one quest; the queue draws ahead by two.
    EXPECT_EQ(popped, (std::vector<bool>{false, false, false, false, false, true, false, false,
                                         false, false, false, true}));
    // The stock starts at 10 and a pop does not stop at zero, so twelve pops leave -2.
    EXPECT_EQ(provider.CellsLeft(), 10 - 12);
}

TEST_F(CellsProviderTest, SpawnFrequencyZeroAndAnEmptyQuestList) {
    // No engine is needed here: GetRandomCell is called straight on the supply and leaves the
    // queue out of it.
    CellsProviderSystem& shared = Create("Supply").AddComponent<CellsProviderSystem>();
    shared.cellSpawnRules = ordinary;
    shared.questCells = quests;
    shared.questsSpawnFrequency = 0;
    // The counter stands at 0, which already meets a frequency of 0, so each draw is a quest tile
    // and the counter never gets off 0.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(IsQuest(shared.GetRandomCell()));
    EXPECT_EQ(shared.SpawnCounter(), 0);

    // The frequency is still 0, so a quest tile is due on each draw, yet the empty list makes the
    // draw fall back to an ordinary one. Those draws are counted, which takes the counter from 0
    // to 5.
    shared.questCells.clear();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(IsQuest(shared.GetRandomCell()));
    EXPECT_EQ(shared.SpawnCounter(), 5);
}

TEST_F(CellsProviderTest, MissingOrNoOrdinaryTemplatesFailTheDraw) {
    CellsProviderSystem& shared = Create("Supply").AddComponent<CellsProviderSystem>();
    shared.questsEnabled = false;
    // An empty list and a list holding just a null template must end the same way: the null entry
    // is not handed out as a tile.
    for (const auto& rules : {std::vector<Template>{}, std::vector<Template>{nullptr}}) {
        shared.cellSpawnRules = rules;
        try {
            shared.GetRandomCell();
            // This records a failure without throwing, so the handler below cannot swallow it. An
            // exception of another type would leave the test instead of matching.
            ADD_FAILURE() << "the draw should fail";
        } catch (const Runtime::InvalidOperationError& error) {
            EXPECT_STREQ(error.what(), "No cells available");
        }
        // A failed draw must not count, or failures would bring the next quest tile closer.
        EXPECT_EQ(shared.SpawnCounter(), 0);
    }
}

TEST_F(CellsProviderTest, BlitzAndCreativeNeverDrawQuestTiles) {
    frequency = 0;  // every draw would be a quest tile
    {
        auto& blitz = Start<BlitzCellsProvider>();
        Step();
        // Start passed true to the supply, so the false seen here was set by the provider while it
        // initialised.
        EXPECT_FALSE(supply->QuestsEnabled());
        // The first pops hand out tiles drawn during initialisation. With a frequency of 0 they
        // would be quest tiles unless the switch was turned off before the queue was filled.
        for (int i = 0; i < 8; ++i) EXPECT_FALSE(IsQuest(blitz.PopCell()));
    }
    // Clears the first engine so the second Start builds alone in the world; the blitz reference
    // is not used beyond its block.
    Runtime::World::Reset();
    {
        auto& creative = Start<CreativeCellsProvider>();
        Step();
        EXPECT_FALSE(supply->QuestsEnabled());
        for (int i = 0; i < 8; ++i) EXPECT_FALSE(IsQuest(creative.PopCell()));
    }
}

TEST_F(CellsProviderTest, PopReturnsTheOldHeadAndTheEventFiresOncePerPopWhoeverPopped) {
    auto& provider = Start<ClassicCellsProvider>();
    std::vector<Template> picked;
    // Subscribed before the first frame, so the exact list checked further down also proves that
    // filling the queue raises nothing.
    provider.OnPickedTopCell().Subscribe([&](Template cell) { picked.push_back(cell); });
    Step();
    const std::vector<Template> before = provider.GetPendingCells();
    ASSERT_EQ(before.size(), 2u);
    EXPECT_EQ(provider.PeekCell(), before[0]);
    // With a queue of two, the last tile is simply the second one.
    EXPECT_EQ(provider.PeekLastCell(), before[1]);

    EXPECT_EQ(provider.PopCell(), before[0]);
    EXPECT_EQ(provider.PeekCell(), before[1]);
    EXPECT_EQ(provider.GetPendingCells().size(), 2u);
    // The tile that refilled the queue after the pop. Once one more tile is popped it should be at
    // the head.
    const Template drawn = provider.PeekLastCell();

    // A pop of the shared queue itself (as the Creative skip does) is forwarded as well.
    EXPECT_EQ(supply->PopCell(), before[1]);
    EXPECT_EQ(picked, (std::vector<Template>{before[0], before[1]}));
    EXPECT_EQ(provider.PeekCell(), drawn);
    EXPECT_EQ(provider.CellsLeft(), 9);  // only the provider's own pop uses the stock
}

// The stock changes silently and listeners hear of it on NotifyCellsCountChange. A turn that takes
// a tile and earns some back is therefore reported once, with its final count.
TEST_F(CellsProviderTest, ClassicReportsItsStockOnlyWhenAskedRewardsIncluded) {
    ClassicCellsProviderView* view = nullptr;
    auto& provider = Start<ClassicCellsProvider>(2, [&](ClassicCellsProvider& p) {
        // Initialising must keep this value; the label checked after the first frame reads 1 and
        // not the default of 10.
        p.cellsLeft = 1;
        view = &p.Owner().AddComponent<ClassicCellsProviderView>();
        view->cellsCountViewRoot = &Create("Counter root");
        view->cellsCountViewTemplate = LabelTemplate("Counter");
    });
    int initialized = 0;
    std::vector<std::int32_t> reports;
    provider.OnInitialized.Subscribe([&] { ++initialized; });
    provider.OnCellsCountChange.Subscribe([&](std::int32_t count) { reports.push_back(count); });
    Step();
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(view->CellsCountLabel()->text, "1");
    // Two steps up: the text's parent is the root made by the label template, and that root hangs
    // under the authored counter root.
    EXPECT_EQ(view->CellsCountLabel()->Owner().Parent()->Parent()->Name(), "Counter root");

    provider.PopCell();
    EXPECT_EQ(provider.CellsLeft(), 0);
    EXPECT_EQ(view->CellsCountLabel()->text, "1");  // shown at the next report
    // Also shows that the label's first text did not arrive through OnCellsCountChange, since no
    // report has been raised so far.
    EXPECT_TRUE(reports.empty());
    provider.NotifyCellsCountChange();

    provider.cellsLeft = 1;
    provider.PopCell();
    // The stock runs 1, 0, 3. The passing 0 stays unreported, so the list still holds just the
    // earlier 0.
    provider.AddCells(3);  // a quest reward during the placement
    EXPECT_EQ(reports, (std::vector<std::int32_t>{0}));
    provider.NotifyCellsCountChange();
    EXPECT_EQ(reports, (std::vector<std::int32_t>{0, 3}));
    EXPECT_EQ(view->CellsCountLabel()->text, "3");

    Data::GameData saved;
    provider.OnSaving(saved);
    EXPECT_EQ(saved.cellsLeft, 3);
    // A value unlike the current 3 shows that loading replaces the stock rather than adding to it.
    saved.cellsLeft = 17;
    provider.OnLoaded(saved);
    EXPECT_EQ(provider.CellsLeft(), 17);
}

// Reports are the whole seconds left, rounded down, and are raised when that number changes. Zero
// is therefore reported while up to a second remains, and the clock stays active until the time
// itself is used up.
TEST_F(CellsProviderTest, BlitzReportsZeroInTheFirstFrameBelowOneSecondAndStopsAtZero) {
    auto& blitz = Start<BlitzCellsProvider>();
    std::vector<float> reports;
    blitz.OnTimeoutChange.Subscribe([&](float left) { reports.push_back(left); });
    Step(1, 0);  // initialises (the clock runs in the same frame: a frame of 0 s)
    EXPECT_FLOAT_EQ(blitz.TimeLeft(), 60);
    EXPECT_TRUE(blitz.IsActive());

    // Leaves 2 seconds and reports nothing by itself. The next frame takes that to 1.5, which
    // reports 1; the one after gives 1.4, still 1, so no second report.
    blitz.AddTime(-58);
    Step(1, 0.5f);
    Step(1, 0.1f);
    EXPECT_NEAR(blitz.TimeLeft(), 1.4f, 1e-5f);
    EXPECT_EQ(reports, (std::vector<float>{60, 1}));

    // 1.4 minus 0.5 is 0.9, which rounds down to 0.
    Step(1, 0.5f);
    EXPECT_NEAR(blitz.TimeLeft(), 0.9f, 1e-5f);
    EXPECT_EQ(reports, (std::vector<float>{60, 1, 0}));
    EXPECT_TRUE(blitz.IsActive());
    Step(1, 0.5f);
    EXPECT_TRUE(blitz.IsActive());
    // 0.4 minus 0.5 is -0.1. The clock stops there without a report of -1, and the three frames
    // after it take no more time off.
    Step(1, 0.5f);
    EXPECT_NEAR(blitz.TimeLeft(), -0.1f, 1e-5f);
    EXPECT_FALSE(blitz.IsActive());
    Step(3, 0.5f);
    EXPECT_NEAR(blitz.TimeLeft(), -0.1f, 1e-5f);
    EXPECT_EQ(reports, (std::vector<float>{60, 1, 0}));
}

// However the clock gets to 0 or below, it tells 0 exactly once before it stops: a game
// resumed with no time left, or a stall of seconds (game time counts at most half a second
// of one frame, so the last second cannot go by unreported).
TEST_F(CellsProviderTest, BlitzRunningOutAlwaysReportsZeroOnce) {
    struct Case {
        const char* what;
        std::optional<std::int32_t> saved;  // the time left of a resumed game
        std::int32_t added;                 // seconds added once it runs
        float frame;
    };
    const Case cases[] = {
        {"resumed with none left", 0, 0, 1.0f / 60},
        {"a stall of five seconds with one second left", std::nullopt, -59, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Runtime::World::Reset();
        auto& blitz = Start<BlitzCellsProvider>();
        std::vector<float> reports;
        blitz.OnTimeoutChange.Subscribe([&](float left) { reports.push_back(left); });
        // Loading happens before the first frame, as for a resumed game, so initialising has to
        // keep a saved 0 instead of putting in the full time.
        if (c.saved) {
            Data::GameData saved;
            saved.timeLeft = *c.saved;
            blitz.OnLoaded(saved);
        }
        Step(1, 0);
        blitz.AddTime(c.added);
        // In the stall case 60 - 59 leaves 1 second and a frame of 5 counts as 0.5. The frames
        // give 0.5, which reports 0, then 0, which stops the clock, and the third changes nothing.
        Step(3, c.frame);
        EXPECT_FALSE(blitz.IsActive());
        // Comparing floats exactly works because the reports are whole numbers.
        EXPECT_EQ(std::count(reports.begin(), reports.end(), 0.0f), 1);
        // Has to stop the test here, since back() on an empty vector is undefined.
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(reports.back(), 0.0f);
    }
}

TEST_F(CellsProviderTest, BlitzStandsStillWhilePaused) {
    auto& blitz = Start<BlitzCellsProvider>();
    Step(1, 0);
    // Frames go on but game time does not. At normal speed these 30 frames would take 15 seconds
    // off the clock.
    Runtime::Time::SetTimeScale(0);
    Step(30, 0.5f);
    EXPECT_FLOAT_EQ(blitz.TimeLeft(), 60);
    Runtime::Time::SetTimeScale(1);
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(blitz.TimeLeft(), 59.5f);
}

TEST_F(CellsProviderTest, BlitzResumedFromASaveKeepsItsClock) {
    BlitzCellsProviderView* view = nullptr;
    auto& blitz = Start<BlitzCellsProvider>(2, [&](BlitzCellsProvider& provider) {
        view = &provider.Owner().AddComponent<BlitzCellsProviderView>();
        view->timeoutViewTemplate = std::make_shared<ObjectTemplate>(
            "Clock", [](SceneObject& root) { root.AddComponent<Entities::UI::TimeoutView>(); });
    });
    Data::GameData saved;
    saved.timeLeft = 37;
    blitz.OnLoaded(saved);  // the board is rebuilt before the provider initialises
    Step(1, 0);
    EXPECT_FLOAT_EQ(blitz.TimeLeft(), 37);
    // The total stays at the full 60 although the game resumed at 37, so the progress is the share
    // of a whole game and not of the resumed part.
    EXPECT_FLOAT_EQ(view->TotalTime(), 60);
    EXPECT_FLOAT_EQ(view->TimeoutView()->Progress(), 37.0f / 60);
    // 37 minus 0.5 is 36.5, so the view shows 36; the next frame gives 36.25 and leaves it
    // unchanged.
    Step(1, 0.5f);  // the clock view changes once per whole second
    EXPECT_FLOAT_EQ(view->TimeoutView()->Progress(), 36.0f / 60);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(view->TimeoutView()->Progress(), 36.0f / 60);
    EXPECT_TRUE(log.Contains("Loaded blitz cells provider data, time left: 37"));

    Data::GameData out;
    blitz.OnSaving(out);
    // The save holds whole seconds, so the fraction of 36.25 is dropped, while the log line keeps
    // it.
    EXPECT_EQ(out.timeLeft, 36);
    EXPECT_TRUE(log.Contains("Saved blitz cells provider data, time left: 36.25"));
}

TEST_F(CellsProviderTest, ContinuingBlitzRestartsTheClockAtTheFullTime) {
    auto& blitz = Start<BlitzCellsProvider>();
    std::vector<float> reports;
    blitz.OnTimeoutChange.Subscribe([&](float left) { reports.push_back(left); });
    Step(1, 0);
    // Takes the clock to exactly 0; the half second that follows reports 0 and stops it at -0.5.
    blitz.AddTime(-60);
    Step(1, 0.5f);
    EXPECT_FALSE(blitz.IsActive());
    // Alone this would leave 59.5 on a stopped clock. The continue notice sets 60 outright, so the
    // two never add up, and the single new 60 in the reports comes from the notice.
    blitz.AddTime(60);       // the restore bonus comes first ...
    blitz.OnGameContinue();  // ... and the continue notice replaces it
    EXPECT_FLOAT_EQ(blitz.TimeLeft(), 60);
    EXPECT_TRUE(blitz.IsActive());
    EXPECT_EQ(reports, (std::vector<float>{60, 0, 60}));
    Step(1, 0.5f);
    EXPECT_EQ(reports, (std::vector<float>{60, 0, 60, 59}));
}

TEST_F(CellsProviderTest, CreativeSkipWithoutPreviewOnlyCyclesTheQueueAndTheSlots) {
    CreativeCellsProviderView* view = nullptr;
    auto& creative = Start<CreativeCellsProvider>(2, [&](CreativeCellsProvider& provider) {
        view = &provider.Owner().AddComponent<CreativeCellsProviderView>();
        view->skipCellButtonTemplate = std::make_shared<ObjectTemplate>(
            "Skip", [](SceneObject& root) { root.AddComponent<Runtime::Button>(); });
        view->cellsLeftLabelTemplate = LabelTemplate("Cells left");
    });
    std::vector<Template> picked;
    std::vector<CellBehaviour*> skipped;
    creative.OnPickedTopCell().Subscribe([&](Template cell) { picked.push_back(cell); });
    creative.OnCellSkipped.Subscribe([&](CellBehaviour* cell) { skipped.push_back(cell); });
    Step();
    const auto before = creative.GetPendingCells();
    EXPECT_EQ(view->CellsLeftLabel()->text, "");  // nothing until the first report
    // Asserted rather than expected, because nothing below means anything if the button did not
    // take the click.
    ASSERT_TRUE(view->SkipButton()->Click());
    EXPECT_EQ(picked, (std::vector<Template>{before[0]}));
    EXPECT_EQ(creative.PeekCell(), before[1]);
    // A skip pops the shared queue and not the provider, so the tile is discarded without using
    // the stock.
    EXPECT_EQ(creative.CellsCount(), 100);
    EXPECT_EQ(place->regenerated, 1);
    EXPECT_TRUE(preview->madeAt.empty());
    // The skip event carries the redrawn preview, so with no preview there is nothing to announce.
    EXPECT_TRUE(skipped.empty());
    creative.NotifyCellsCountChange();
    EXPECT_EQ(view->CellsLeftLabel()->text, "100");
}

TEST_F(CellsProviderTest, CreativeSkipRedrawsAStandingPreviewWithTheNewHead) {
    auto& creative = Start<CreativeCellsProvider>();
    std::vector<CellBehaviour*> skipped;
    creative.OnCellSkipped.Subscribe([&](CellBehaviour* cell) { skipped.push_back(cell); });
    Step();
    auto& old = Create("Old").AddComponent<CellBehaviour>();
    auto& redrawn = Create("New").AddComponent<CellBehaviour>();
    // An uneven point with a negative part would reveal swapped coordinates or a preview redrawn
    // at the origin.
    old.SetPoint({2, -1});
    preview->shown = &old;
    preview->redrawn = &redrawn;
    creative.SkipCell();
    EXPECT_EQ(preview->madeAt, (std::vector<Data::Point>{{2, -1}}));
    // Listeners receive the new cell, so the event has to come after the redraw, while the point
    // has to be read from the old cell before it is replaced.
    EXPECT_EQ(skipped, (std::vector<CellBehaviour*>{&redrawn}));
    EXPECT_EQ(place->regenerated, 1);

    // Unlike a skip, a pop through the provider uses the stock: 100 becomes 99.
    creative.PopCell();
    creative.NotifyCellsCountChange();
    EXPECT_EQ(creative.CellsCount(), 99);

    // After the end of the game a skip changes nothing.
    gameOver->EndGame();
    // Taken after the end of the game, so that the comparison covers the skip alone.
    const auto pending = creative.GetPendingCells();
    creative.SkipCell();
    EXPECT_EQ(creative.GetPendingCells(), pending);
    EXPECT_EQ(place->regenerated, 1);
    EXPECT_EQ(preview->madeAt.size(), 1u);
}

TEST_F(CellsProviderTest, TheBlitzClockTakesTheTierOfTheTimeUsedAndTurnsItsHand) {
    using Entities::UI::TimeoutView;
    const Runtime::Color green{0, 1, 0, 1}, yellow{1, 1, 0, 1}, red{1, 0, 0, 1};
    TimeoutView* clock = nullptr;
    Runtime::Image* mask = nullptr;
    SceneObject* hand = nullptr;
    {
        // The inner block ends the hold, so the clock wakes with its mask, hand and tiers
        // assigned, and the checks right after it see the result.
        auto hold = Runtime::World::Current().HoldLifeCalls();
        SceneObject& node = Create("Clock");
        mask = &Create("Mask", &node).AddComponent<Runtime::Image>();
        hand = &Create("Arrow", &node);
        clock = &node.AddComponent<TimeoutView>();
        clock->mask = mask;
        clock->arrow = hand;
        // Authored out of order on purpose of the check: the tier numbers below follow rising
        // thresholds, so red, written first, becomes tier 2.
        clock->tiers = {{0.8f, red}, {0, green}, {0.5f, yellow}};
    }
    // The first tier is applied at once, without the one-second blend.
    EXPECT_EQ(mask->color, green);
    // The clock works on its own copy of the material, so its progress value does not spread to
    // other users of the original.
    EXPECT_EQ(mask->material->Name(), "Clock (Instance)");

    struct Case {
        float progress;
        std::size_t tier;  // 0: green, 1: yellow (0.5), 2: red (0.8)
        float hand;
    };
    // The tier follows the used share, 1 - progress: 0.6 leaves 0.4 used, still green, and 0.5
    // just reaches yellow. The hand turns by progress times 360, so 0.6 gives 216. Outside 0 to 1
    // the hand is clamped, and a full turn reads as 0. A progress of 1.5 reaches no threshold, and
    // the tier remains 2 as in the case before.
    for (const Case& c : {Case{0.6f, 0, 216}, Case{0.1f, 2, 36}, Case{0.5f, 1, 180},
                          Case{-0.5f, 2, 0}, Case{1.5f, 2, 0}}) {
        SCOPED_TRACE(c.progress);
        clock->SetProgress(c.progress);
        EXPECT_EQ(clock->CurrentTier(), std::optional<std::size_t>(c.tier));
        // The material receives the raw progress, even outside 0 to 1; the clamping concerns the
        // hand.
        EXPECT_FLOAT_EQ(mask->material->GetFloat("_Progress"), c.progress);
        EXPECT_NEAR(hand->LocalEulerAngles().z, c.hand, 1e-3f);
    }

    // A new tier blends the mask's colour over one second (the blends above overlap: let
    // them end first).
    Step(70);
    // Sets the colour by hand so that the blend starts with green at 0. Red and yellow differ in
    // that channel alone, so it measures the blend by itself.
    mask->color = red;
    // 0.55 of the time is used, which passes 0.5 but not 0.8. The tier changes from red to yellow,
    // and that change starts the blend.
    clock->SetProgress(0.45f);  // yellow
    Step(30);
    EXPECT_GT(mask->color.g, 0.3f);
    EXPECT_LT(mask->color.g, 0.7f);
    Step(40);
    EXPECT_NEAR(mask->color.g, 1, 0.05f);
}

}  // namespace
