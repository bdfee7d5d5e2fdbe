// The first tile of a new game, one second of game time after the scene starts.
#include <fstream>
#include <string>
#include <vector>

#include "Core/EngineBehaviour.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Runtime/Core/Errors.h"
#include "Runtime/Storage/StoragePaths.h"
#include "Services/GameModeService.h"
#include "Systems/CellFactory/ICellFactory.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Systems/CellsProviderSystem/ICellsProvider.h"
#include "Systems/GameStartSystem/GameStartSystem.h"
#include "support/EngineSystems.h"
#include "support/SceneTest.h"
#include "support/TemporaryDirectory.h"

using namespace Runtime;

namespace {

// The fakes are made by AddComponent and hold no link to the fixture, so they reach the running
// test's notes through this pointer. GameStartTest sets it in its constructor and clears it in its
// destructor; Note dereferences it without a check, so a fake may log only between the two.
std::vector<std::string>* journal = nullptr;
void Note(const std::string& text) { journal->push_back(text); }

class FakeFactory : public Core::System, public ICellFactory {
public:
    CellBehaviour* MakeCell(const Template& t) override { return MakeCell(t, nullptr); }
    // The one-argument overload forwards here with a null pack, so a tile gives a single "make"
    // note whichever overload is called.
    CellBehaviour* MakeCell(const Template& t, const std::shared_ptr<const Pack>&) override {
        Note("make " + t->Name());
        return &SceneObject::Create("Tile").AddComponent<CellBehaviour>();
    }
    EmptyCellBehaviour* MakeEmptyCell() override { return nullptr; }
    void ReplaceModels(CellBehaviour&, const std::shared_ptr<const Pack>&) override {}
    void ReplaceMaterials(CellBehaviour&, const std::shared_ptr<const Pack>&) override {}
};

class FakeSupply : public Core::System, public ICellsProvider {
public:
    Event<Template>& OnPickedTopCell() override { return picked; }
    // Popping is logged but leaves head in place, so a second pop would hand out the same template
    // and show up as a second "pop" note. The peeks leave no note.
    Template PopCell() override {
        Note("pop");
        return head;
    }
    Template PeekCell() override { return head; }
    Template PeekLastCell() override { return head; }
    std::vector<Template> GetPendingCells() override { return {head}; }
    void NotifyCellsCountChange() override { Note("report count"); }

    Template head = std::make_shared<ObjectTemplate>("Forest", [](SceneObject&) {});
    Event<Template> picked;
};

class FakePlace : public Core::System, public ICellPlaceSystem {
public:
    // The count comes from onBoard alone. PlaceCellAt logs and does not raise it, so a test sets
    // onBoard to choose between an empty board (0) and a resumed one.
    std::int32_t TotalCellsPlaced() const override { return onBoard; }
    const std::unordered_set<EmptyCellBehaviour*>& EmptyCells() const override { return none; }
    void PlaceCellAt(CellBehaviour&, std::int32_t x, std::int32_t y, std::int32_t r) override {
        Note("place at " + std::to_string(x) + "," + std::to_string(y) + " turned " +
             std::to_string(r));
    }
    void RegenerateEmptyCells() override { Note("slots"); }
    void DestroyEmptyCells() override {}
    // There is no slot object to return a reference to, so a call here throws instead of passing
    // unnoticed.
    Runtime::SceneObject& MakeEmptyCell(std::int32_t, std::int32_t) override {
        throw Runtime::InvalidOperationError("This placement makes no free slots");
    }
    Event<CellBehaviour*>& OnCellPlaced() override { return placed; }

    std::int32_t onBoard = 0;  // tiles a resumed board holds

private:
    std::unordered_set<EmptyCellBehaviour*> none;
    Event<CellBehaviour*> placed;
};

}  // namespace

class GameStartTest : public SceneTest {
protected:
    GameStartTest() {
        journal = &notes;
        StoragePaths::SetDataDirectory(folder.Path());
        mode->saveFileName = "classic-game.dat";
        Services::GameModeService::Instance().SetCurrentGameMode(mode);
    }
    // Undoes the process-wide state set by the constructor, so the next test does not inherit it.
    // This body runs before the members are destroyed, so the data directory stops pointing at
    // folder while folder still exists.
    ~GameStartTest() override {
        StoragePaths::SetDataDirectory({});
        Services::GameModeService::Instance().SetCurrentGameMode(nullptr);
        journal = nullptr;
    }

    void Build() {
        // The hold lasts until Build returns, keeping life calls back until all four systems are
        // attached.
        auto hold = World::Current().HoldLifeCalls();
        SceneObject& systems = EngineSystems();
        Create("CellFactory", &systems).AddComponent<FakeFactory>();
        Create("Supply", &systems).AddComponent<FakeSupply>();
        place = &Create("CellPlaceSystem", &systems).AddComponent<FakePlace>();
        Create("GameStartSystem", &systems).AddComponent<GameStartSystem>();
    }

    TemporaryDirectory folder;
    std::shared_ptr<GameMode> mode = std::make_shared<GameMode>();
    std::vector<std::string> notes;
    FakePlace* place = nullptr;
};

using Notes = std::vector<std::string>;

TEST_F(GameStartTest, ANewGameGetsItsFirstTileAfterOneSecond) {
    Build();
    Step(59);  // the first frame starts the scene; 58 more frames are less than a second
    EXPECT_TRUE(notes.empty());
    // The first of the 62 frames starts the scene, so 61 now count towards the second, against 58
    // at the check above.
    Step(3);
    EXPECT_EQ(notes,
              (Notes{"pop", "make Forest", "place at 0,0 turned 0", "report count", "slots"}));
}

TEST_F(GameStartTest, AResumedGameReportsItsCountAndGetsItsFreeSlots) {
    Build();
    // place is null until Build has run, and the count has to be set before the delay runs out in
    // the steps below.
    place->onBoard = 4;  // what the board's creator rebuilt
    Step(62);
    // With 4 tiles on the board there is no pop, make or place; the two closing steps are the same
    // as in a new game.
    EXPECT_EQ(notes, (Notes{"report count", "slots"}));
}

TEST_F(GameStartTest, ASaveFileAloneMakesNoResumedGame) {
    // Written after the start (the application went to the background in the first
    // second), or one the board's creator could not use: the board is still empty.
    std::ofstream(folder.Path() / "classic-game.dat").close();
    Build();
    // onBoard is still 0, so the full new-game sequence is expected although the file was there
    // before the scene started.
    Step(62);
    EXPECT_EQ(notes,
              (Notes{"pop", "make Forest", "place at 0,0 turned 0", "report count", "slots"}));
}

TEST_F(GameStartTest, TheSecondIsGameTime) {
    Build();
    // One frame at normal speed starts the scene first, so the delay is already running when time
    // stops.
    Step();
    Time::SetTimeScale(0);
    // Far more frames than the delay needs, but at scale 0 they add no game time.
    Step(600);
    EXPECT_TRUE(notes.empty());
    Time::SetTimeScale(1);
    Step(62);
    // "slots" closes the start sequence, so finding it last shows that the start ran through to
    // its end.
    EXPECT_EQ(notes.back(), "slots");
}
