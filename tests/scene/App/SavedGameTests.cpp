// Leaving and resuming games in the authored game scene: what a save writes, what a resumed
// game looks like before its first move, the background save and delete, and the files the
// game cannot use.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "Data/GameData.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Grid/GridBehaviour.h"
#include "Entities/Quest/Quest.h"
#include "Runtime/Platform/Application.h"
#include "Runtime/UI/Text.h"
#include "Services/GameSessionService.h"
#include "Services/ISessionSystemListener.h"
#include "Services/SettingsService.h"
#include "Systems/CameraSystem/ICameraInputSystem.h"
#include "Systems/CellFactory/ICellFactory.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Systems/CellsProviderSystem/Blitz/BlitzCellsProvider.h"
#include "Systems/CellsProviderSystem/Classic/ClassicCellsProvider.h"
#include "Systems/CellsProviderSystem/Classic/ClassicCellsProviderView.h"
#include "Systems/GameOverSystem/GameOverSystem.h"
#include "Systems/GridCreateSystem/GridCreateSystem.h"
#include "Systems/QuestsSystem/QuestsSystem.h"
#include "Systems/ScoreSystem/IScoreSystem.h"
#include "Utils/GameDataLoader.h"
#include "support/HeadlessGameTest.h"

using App::HeadlessGame;

namespace {

// What a player sees of a tile: where it is, how it is turned, what it is, and the section
// it shows towards each of the six directions.
struct TileView {
    // The grid key of the tile. Points are signed: a test below uses {-3, -3}.
    Data::Point point;
    std::int32_t rotation = 0;
    // made is the name of the template the tile was built from, which a save stores behind
    // "Prefabs/Cells/"; type is the name of its cell type.
    std::string made, type;
    // Section names in the order of Sections(), which follows the turn of the tile, with "-" for
    // an edge that has no section. Two equal tiles turned differently therefore differ here as
    // well as in rotation.
    std::vector<std::string> edges;
    // Memberwise equality lets whole boards be compared as vectors, so the order of the tiles
    // counts as well as their contents.
    bool operator==(const TileView&) const = default;
};

struct QuestView {
    Data::Point point;
    QuestState state = QuestState::None;
    // Holds -1 when the quest has no number of cells to connect, which keeps that case apart from
    // a real count of 0.
    std::int32_t size = 0;
    std::string descriptor;
    bool operator==(const QuestView&) const = default;
};

class SavedGameTest : public HeadlessGameTest {
protected:
    // The tutorial setting and the pause are reached through statics and outlive a single test, so
    // they are put back here even when an assertion ends the test early. A tutorial left on would
    // stop later tests from saving.
    ~SavedGameTest() override {
        Services::SettingsService::Instance().SetTutorialEnabled(false);
        Runtime::Application::Pause(false);
    }

    // Copies the board into plain values in the grid's own iteration order. The first test matches
    // the saved points and cells against this order by index, so sorting the result here would
    // break it.
    std::vector<TileView> Board() {
        std::vector<TileView> tiles;
        for (const auto& [point, cell] : Get<IGridCreateSystem>().Grid()->Grid()) {
            TileView view{point,
                          cell->CellRotation(),
                          cell->Template()->Name(),
                          cell->CellType()->Name(),
                          {}};
            // An edge without a section is a null pointer and must not be dereferenced; the dash
            // also keeps its place, so the later edges stay at their own index.
            for (const CellSection* section : cell->Sections().Values())
                view.edges.push_back(section ? section->Name() : "-");
            tiles.push_back(view);
        }
        return tiles;
    }
    std::vector<QuestView> Quests() {
        std::vector<QuestView> quests;
        for (Quest* quest : Get<QuestsSystem>().Quests())
            quests.push_back({quest->Cell()->Point(), quest->State(),
                              quest->CellsToConnect().value_or(-1),
                              quest->QuestDescriptor()->Name()});
        return quests;
    }
    // The file name comes from the mode's asset, so a renamed save file needs no change in the
    // tests. The mode must name an existing asset, because the loaded pointer is used at once.
    std::filesystem::path SaveFile(const std::string& mode) const {
        return folder.Path() /
               Runtime::Resources::Load<GameMode>(std::string(GameMode::Folder) + mode)
                   ->SaveFileName();
    }
    // Makes a tile from the template and puts it on the board as a placement would.
    CellBehaviour& PlaceTile(const std::string& made, Data::Point at, std::int32_t rotation) {
        CellBehaviour* tile =
            Get<ICellFactory>().MakeCell(Runtime::ObjectTemplates::Find("Prefabs/Cells/" + made));
        Get<ICellPlaceSystem>().PlaceCellAt(*tile, at.x, at.y, rotation);
        return *tile;
    }
    // Reads the file back through the game's own loader, which is given the bare file name and not
    // the path. Call it after a save; the result is compared with null where a test wants a clear
    // failure.
    std::shared_ptr<Data::GameData> SavedRecord(const std::string& mode) {
        return Utils::GameDataLoader().Load(SaveFile(mode).filename().string());
    }
};

}  // namespace

TEST_F(SavedGameTest, ALeftClassicGameComesBackAsItWasAndPlaysToItsEnd) {
    // Autoplay(1) returns the number of tiles placed, so the assertion also ends the loop: if no
    // tile can be placed before a quest appears, the test fails instead of running for ever.
    HeadlessGame& play = Play("Classic");
    // Play until a quest tile lies on the board, with tiles still in stock.
    while (Get<QuestsSystem>().Quests().empty()) ASSERT_EQ(play.Autoplay(1), 1);
    ASSERT_GT(Get<ClassicCellsProvider>().CellsLeft(), 0);
    // The expected values are taken before Leave() and the next Play(), as plain copies that do
    // not depend on the first scene's objects.
    const std::vector<TileView> board = Board();
    const std::vector<QuestView> quests = Quests();
    const std::uint32_t score = Get<IScoreSystem>().Score();
    const std::int32_t stock = Get<ClassicCellsProvider>().CellsLeft();
    ASSERT_NE(Get<ICameraInputSystem>().ExtremePoints(), nullptr);
    // A copy, not a reference: the resumed game brings its own camera system, and its bounds are
    // compared with these.
    const Data::ExtremePoints bounds = *Get<ICameraInputSystem>().ExtremePoints();
    play.Leave();
    EXPECT_TRUE(log.Contains("Game is saved to " + SaveFile("Classic").string()));

    const auto saved = SavedRecord("Classic");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->score, score);
    EXPECT_EQ(saved->cellsLeft, stock);
    EXPECT_EQ(saved->timeLeft, 0) << "no clock in Classic";
    EXPECT_TRUE(saved->canContinue);
    ASSERT_NE(saved->gridData, nullptr);
    ASSERT_EQ(saved->gridData->cells.size(), board.size());
    // Points and cells are parallel arrays, entry i of both describing one tile. The size check
    // above keeps the index within the board.
    for (std::size_t i = 0; i < board.size(); ++i) {
        EXPECT_EQ(saved->gridData->points[i], board[i].point) << "in board order";
        EXPECT_EQ(saved->gridData->cells[i].prefab, "Prefabs/Cells/" + board[i].made);
    }

    // Drops the output of the first game, so that lines.front() below is the first line the
    // resumed game reports.
    lines.clear();
    HeadlessGame& resumed = Play("Classic");
    // These checks come before any Autoplay(), so they see the state the load itself produced and
    // not one that a placement has refreshed.
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(Quests(), quests);
    EXPECT_EQ(Get<IScoreSystem>().Score(), score);
    EXPECT_EQ(Get<ClassicCellsProvider>().CellsLeft(), stock);
    EXPECT_EQ(Get<ClassicCellsProviderView>().CellsCountLabel()->text, std::to_string(stock))
        << "the counter shows the saved stock before the first placement";
    EXPECT_TRUE(Get<GameOverSystem>().CanContinue());
    ASSERT_NE(Get<ICameraInputSystem>().ExtremePoints(), nullptr);
    const Data::ExtremePoints& panned = *Get<ICameraInputSystem>().ExtremePoints();
    EXPECT_EQ(std::tie(panned.minX, panned.maxX, panned.minZ, panned.maxZ),
              std::tie(bounds.minX, bounds.maxX, bounds.minZ, bounds.maxZ))
        << "the camera pans in the saved bounds";
    // Restored tiles count as placed. A new game would have added its own opening tile, making the
    // total one too high here.
    EXPECT_EQ(Get<ICellPlaceSystem>().TotalCellsPlaced(), static_cast<std::int32_t>(board.size()))
        << "no first tile for a resumed game";
    EXPECT_FALSE(Get<ICellPlaceSystem>().EmptyCells().empty());
    ASSERT_FALSE(lines.empty());
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // line begins with this text. With 5 tiles, a score of 40 and 12 left it must begin "Resumed:
    // 5 tiles, score 40, tiles left 12"; whatever follows is free.
    EXPECT_EQ(
        lines.front().rfind("Resumed: " + std::to_string(board.size()) + " tiles, score " +
                                std::to_string(score) + ", tiles left " + std::to_string(stock),
                            0),
        0u)
        << lines.front();

    // 500 is an upper limit, not an expected count: the game runs out of tiles first, which
    // WaitOver() confirms. The first end still offers the continue, and the second one brings the
    // panel.
    resumed.Autoplay(500);
    ASSERT_TRUE(resumed.WaitOver(2));
    resumed.Continue();
    resumed.Autoplay(500);
    EXPECT_TRUE(resumed.WaitOver(2));
    EXPECT_TRUE(Has("Game-over panel: score"));
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(SavedGameTest, TilesKeepTheirTurnAndTheirQuests) {
    Play("Classic");
    // Turned by 2: north shows the authored edge 4, and the file keeps the authored order.
    CellBehaviour& turned = PlaceTile("Bridge", {3, 3}, 2);
    // Copies the section pointers in authored order, which a turn leaves alone. They are compared
    // again after the second Play(), so the check there is for the same section asset, not for one
    // of equal name.
    const std::vector<const CellSection*> authored = turned.RawSections();
    // With a turn of 2, direction 0 shows authored edge (0 - 2 + 6) % 6 = 4.
    ASSERT_EQ(turned.Sections().ValueAt(0), authored[4]);
    CellBehaviour& done = PlaceTile("Quest Farm", {-3, -3}, 0);
    Quest& quest = *done.Owner().GetComponent<Quest>();
    // State and count are set by hand to values a fresh quest would not be expected to have, so
    // finding them again shows that they came from the file.
    quest.SetState(QuestState::Completed);
    quest.SetCellsToConnect(4);
    game->Leave();

    const auto saved = SavedRecord("Classic");
    ASSERT_NE(saved, nullptr);
    const std::vector<CellData>& cells = saved->gridData->cells;
    // The opening tile of the new game comes first, then the two tiles in the order they were
    // placed; the indices below rest on that.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].questDescriptor, std::nullopt) << "an ordinary tile";
    EXPECT_EQ(cells[0].questState, QuestState::None);
    EXPECT_EQ(cells[0].cellsToConnect, 0);
    EXPECT_EQ(cells[1].rotation, 2);
    // The file keeps the unturned sections next to the rotation. Saving the turned ones would
    // apply the turn twice on loading. A section is stored by its asset path, and an edge without
    // one as an empty optional.
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(cells[1].sections[i], authored[i]
                                            ? "DataObjects/Cell Sections/" + authored[i]->Name()
                                            : std::optional<std::string>())
            << i;
    EXPECT_EQ(cells[2].questState, QuestState::Completed);
    EXPECT_EQ(cells[2].cellsToConnect, 4);
    EXPECT_EQ(cells[2].questDescriptor, "DataObjects/Quests/" + quest.QuestDescriptor()->Name());

    Play("Classic");
    const auto& grid = Get<IGridCreateSystem>().Grid()->Grid();
    const CellBehaviour& back = *grid.Get({3, 3});
    EXPECT_EQ(back.CellRotation(), 2);
    EXPECT_EQ(back.Sections().ValueAt(0), authored[4]);
    const Quest& restored = *grid.Get({-3, -3})->Owner().GetComponent<Quest>();
    EXPECT_EQ(restored.State(), QuestState::Completed);
    EXPECT_EQ(restored.CellsToConnect(), 4);
    EXPECT_EQ(Get<QuestsSystem>().Quests().size(), 1u) << "the restored quest counts";
}

TEST_F(SavedGameTest, ABlitzClockSavesItsWholeSecondsAndRunsOnFromThem) {
    HeadlessGame& play = Play("Blitz");
    auto& blitz = Get<BlitzCellsProvider>();
    // AddTime() takes whole seconds, so the fraction of the clock stays. With 59.9 left, the
    // ceiling is 60, -22 is added and 37.9 remains; the loop then runs the clock down to 37.8 or
    // just below.
    blitz.AddTime(38 - static_cast<std::int32_t>(std::ceil(blitz.TimeLeft())));
    while (blitz.TimeLeft() > 37.8f) play.Frames(1);
    // Makes sure the last frame did not carry the clock too far. Between 37.7 and 37.8, cutting
    // off the fraction gives 37 while rounding would give 38, so the next check can tell them
    // apart.
    ASSERT_GT(blitz.TimeLeft(), 37.7f);
    play.Leave();
    EXPECT_EQ(SavedRecord("Blitz")->timeLeft, 37);
    EXPECT_EQ(SavedRecord("Blitz")->cellsLeft, 0) << "no stock in Blitz";

    log.Clear();
    Play("Blitz");
    EXPECT_TRUE(log.Contains("Loaded blitz cells provider data, time left: 37"));
    // The clock started from 37 (not from the full minute) and has run since the start.
    const float elapsed = static_cast<float>(Runtime::Time::FrameCount()) * frame;
    EXPECT_LT(Get<BlitzCellsProvider>().TimeLeft(), 37.0f);
    EXPECT_GT(Get<BlitzCellsProvider>().TimeLeft(), 37.0f - elapsed);
}

TEST_F(SavedGameTest, AResumedGameThatWasContinuedEndsWithThePanel) {
    HeadlessGame& play = Play("Classic");
    play.Autoplay(500);
    ASSERT_TRUE(play.WaitOver(2));
    ASSERT_TRUE(play.ContinueOffered());
    play.Continue();
    play.Leave();
    // The continue was used before leaving, and the save must carry that; otherwise leaving and
    // resuming would earn a second one.
    EXPECT_FALSE(SavedRecord("Classic")->canContinue);

    lines.clear();
    HeadlessGame& resumed = Play("Classic");
    EXPECT_FALSE(Get<GameOverSystem>().CanContinue());
    resumed.Autoplay(500);
    EXPECT_TRUE(resumed.WaitOver(2));
    EXPECT_FALSE(resumed.ContinueOffered());
    EXPECT_TRUE(Has("Game-over panel: score"));
}

TEST_F(SavedGameTest, AnEndedGameLeftThroughThePausePanelEndsAgainWhenResumed) {
    HeadlessGame& play = Play("Classic");
    play.Autoplay(500);
    ASSERT_TRUE(play.WaitOver(2));
    ASSERT_TRUE(play.ContinueOffered());
    play.Leave();  // saved whatever the game's state
    const auto saved = SavedRecord("Classic");
    // The stock is used up at this point, so the resumed game has nothing to place and must end
    // without any Autoplay().
    ASSERT_LE(saved->cellsLeft, 0);
    EXPECT_FALSE(saved->canContinue);

    lines.clear();
    HeadlessGame& resumed = Play("Classic");
    EXPECT_TRUE(resumed.WaitOver(1));
    EXPECT_TRUE(Has("Game-over panel: score")) << "no second offer to continue";
    // Placements() includes the restored tiles, so equality with the saved number means that
    // resuming added none.
    EXPECT_EQ(resumed.Placements(), static_cast<int>(saved->gridData->cells.size()))
        << "no tile beyond the stock";
}

TEST_F(SavedGameTest, TheBackgroundSavesAGameThatMayGoOnAndDeletesOneThatMayNot) {
    HeadlessGame& play = Play("Classic");
    play.Background();
    EXPECT_TRUE(std::filesystem::exists(SaveFile("Classic")));
    EXPECT_TRUE(log.Contains("Game is saved to " + SaveFile("Classic").string()));

    play.Autoplay(500);
    ASSERT_TRUE(play.WaitOver(2));  // the end takes the continue: it may not go on now
    // Cleared so that the count of 2 below covers just the deletion on going to the background and
    // the one on coming back.
    log.Clear();
    play.Background();
    EXPECT_FALSE(std::filesystem::exists(SaveFile("Classic")));
    EXPECT_TRUE(log.Contains("Deleted game session for Classic (GameMode)"));
    // Coming back deletes again, which finds nothing and is no error.
    Runtime::Application::Pause(false);
    EXPECT_EQ(log.Count("Deleted game session for Classic (GameMode)"), 2);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SavedGameTest, NothingIsSavedWhileTheTutorialRuns) {
    HeadlessGame& play = Play("Classic");
    play.Leave();
    // This save holds the opening tile alone. Two more tiles are then played before the tutorial
    // is switched on, so a save that slipped through would change the file.
    const auto before = std::filesystem::file_size(SaveFile("Classic"));
    play.Autoplay(2);
    Services::SettingsService::Instance().SetTutorialEnabled(true);
    play.Background();
    play.Leave();
    // One refusal for Background() and one for Leave(): both ways of saving have to respect the
    // setting.
    EXPECT_EQ(log.Count("Cannot save game, tutorial is enabled"), 2);
    EXPECT_EQ(std::filesystem::file_size(SaveFile("Classic")), before);
    EXPECT_EQ(SavedRecord("Classic")->gridData->cells.size(), 1u) << "the earlier save";
}

TEST_F(SavedGameTest, ADamagedSaveIsKeptAsideAndANewGameStarts) {
    Play("Classic").Autoplay(3);
    game->Leave();
    const std::filesystem::path file = SaveFile("Classic");
    // Half of the file is left, so it exists and can be opened but its record breaks off. This
    // takes the path of an unreadable save, not that of a missing one.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    log.Clear();
    Play("Classic");
    EXPECT_EQ(Get<ICellPlaceSystem>().TotalCellsPlaced(), 1) << "a new game's first tile";
    EXPECT_EQ(Get<ClassicCellsProvider>().CellsLeft(), 19);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".unreadable-1"));
    // Exactly one error, naming the full path, so the player's file can be found. The damaged save
    // is moved to a numbered name rather than deleted.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find(file.string() + " cannot be read"), std::string::npos);
}

// A system that takes its part of a resumed game before its own start-up must come after
// the board's creator, which hands the saved game out while it starts up itself.
TEST_F(SavedGameTest, EverySavingSystemStandsAfterTheBoardsCreator) {
    for (const char* mode : {"Classic", "Blitz", "Creative"}) {
        Play(mode);
        bool boardSeen = false;
        for (Core::System* system : Core::EngineBehaviour::Instance()->GetEngine().Systems()) {
            // Once set, the flag stays set for the rest of the list. It is updated before the
            // check below, so the creator itself passes if it is also a listener.
            boardSeen = boardSeen || dynamic_cast<GridCreateSystem*>(system) != nullptr;
            if (dynamic_cast<ISessionSystemListener*>(system)) {
                EXPECT_TRUE(boardSeen) << system->ToString() << " in " << mode;
            }
        }
        // Without this, a mode that has neither a board creator nor a listener would pass with
        // nothing checked.
        EXPECT_TRUE(boardSeen);
    }
}

// Real saves of every mode (the load fuzzer's seeds, or the files of HEXSCAPE_SAVE_CORPUS)
// resume in the authored scene, or are set aside, and never let an error escape.
TEST_F(SavedGameTest, EverySeedOfTheLoadFuzzerResumesOrIsSetAside) {
    const char* corpus = std::getenv("HEXSCAPE_SAVE_CORPUS");
    // This local hides the fixture's member of the same name. SaveFile() still uses the member, so
    // the seeds are read from here and copied into the test's own save folder.
    const std::filesystem::path folder = corpus ? std::filesystem::path(corpus)
                                                : std::filesystem::path(HEXSCAPE_SOURCE_ASSETS) /
                                                      "../fuzz/seeds/SavedGameLoadFuzzer";
    int resumed = 0, files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The seed takes the Classic file name whatever mode it was saved in, since Classic is the
        // mode started below. Overwriting covers a save that is still lying there.
        std::filesystem::copy_file(entry.path(), SaveFile("Classic"),
                                   std::filesystem::copy_options::overwrite_existing);
        log.Clear();
        Play("Classic");
        ++files;
        // No error means the save resumed, and one error means it was set aside. More than one
        // would mean that a single bad file was reported repeatedly.
        EXPECT_LE(log.Errors().size(), 1u) << entry.path();
        if (log.Errors().empty()) ++resumed;
        // A save that was set aside may already be gone from this name; remove() then returns
        // false and does not throw.
        std::filesystem::remove(SaveFile("Classic"));
    }
    std::printf("%d of %d saves resumed\n", resumed, files);
    // Guards against a loader that turns every file away, which the limit of one error per file
    // would accept. An empty folder fails here too.
    EXPECT_GT(resumed, 0);
}
