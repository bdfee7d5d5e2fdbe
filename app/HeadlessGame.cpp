/*
 * Plays the game without a person: commands become pointer presses or calls to the game's systems,
 * and what happens is told through print. Start binds the systems of the running scene and
 * subscribes to its events, whose handlers queue placements and set flags. Time passes through
 * StepFrame, which runs one frame and then lets ReportTurns turn the queue into lines and
 * counters, so a command that waits for a placement watches placements grow. WaitScene starts over
 * on a newly loaded scene. A command that cannot be carried out throws GameCommandError.
 */
#include "HeadlessGame.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "Core/EngineBehaviour.h"
#include "Definitions/QuestDescriptor.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Cell/EmptyCellBehaviour.h"
#include "Entities/Grid/GridBehaviour.h"
#include "Entities/Quest/Quest.h"
#include "Entities/UI/ViewAdDialog.h"
#include "Runtime/Advertising/Advertising.h"
#include "Runtime/Advertising/LocalAdvertisingClient.h"
#include "Runtime/Advertising/RewardedVideoPlayer.h"
#include "Runtime/Core/TextForm.h"
#include "Runtime/Core/Time.h"
#include "Runtime/Platform/Application.h"
#include "Runtime/Platform/PointerRouter.h"
#include "Runtime/Platform/Screen.h"
#include "Runtime/Rendering/Camera.h"
#include "Runtime/Scene/FrameLoop.h"
#include "Runtime/Scene/World.h"
#include "Runtime/UI/Button.h"
#include "Runtime/UI/InterfaceRect.h"
#include "Runtime/UI/PointerTarget.h"
#include "Scenes/SceneBuilders.h"
#include "Services/GameModeService.h"
#include "Services/GameSessionFacade.h"
#include "Systems/AchievementSystem/IAchievementSystem.h"
#include "Systems/AdvertisementSystem/RewardedAdSystem.h"
#include "Systems/CameraSystem/ICameraInputSystem.h"
#include "Systems/CellPlaceRulesSystem/ICellPlaceRulesSystem.h"
#include "Systems/CellPlaceSystem/CellTemplateProbe.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Systems/CellPreviewSystem/ICellPreviewSystem.h"
#include "Systems/CellsProviderSystem/Blitz/BlitzCellsProvider.h"
#include "Systems/CellsProviderSystem/Classic/ClassicCellsProvider.h"
#include "Systems/CellsProviderSystem/Creative/CreativeCellsProvider.h"
#include "Systems/CellsProviderSystem/Creative/CreativeCellsProviderView.h"
#include "Systems/GameOverSystem/GameOverSystem.h"
#include "Systems/GridCreateSystem/IGridCreateSystem.h"
#include "Systems/PauseSystem/IPauseSystem.h"
#include "Systems/QuestsSystem/QuestsSystem.h"
#include "Systems/ScoreSystem/IScoreSystem.h"
#include "Systems/StatisticSystem/IStatisticSystem.h"

namespace App {
namespace {

constexpr float StartWait = 10;     // seconds the scene may take to offer the first slots
constexpr float SlotWait = 3;       // seconds the automatic player waits for free slots
constexpr float LongestHold = 3;    // seconds a hold lasts at most when nothing is placed
constexpr float LongestVideo = 60;  // seconds a rewarded video may play at most

// Rounds up, so a wait is not shorter than asked, and gives at least one frame. The small
// subtraction keeps a float error from adding a frame: at 1/60 s a frame, 0.5 s may divide to
// slightly over 30 and still gives 30, while 0.02 s is 1.2 frames and gives 2.
int FramesFor(float seconds) {
    return std::max(1, static_cast<int>(std::ceil(seconds / HeadlessGame::FrameTime - 1e-3f)));
}

// A system the headless player needs; its absence is a scene that cannot be played.
template <typename T>
T* Require(const char* name) {
    T* system = nullptr;
    if (!Core::EngineBehaviour::TryGet<T>(system))
        throw GameCommandError(std::string("The game scene has no ") + name);
    return system;
}

std::string PointText(const Data::Point& point) {
    return Runtime::Format("({0}, {1})", point.x, point.y);
}

// An order of board points that every run shares.
bool PointLess(const Data::Point& a, const Data::Point& b) {
    return a.x != b.x ? a.x < b.x : a.y < b.y;
}

// The points of `from` that `other` lacks (both sorted), as text.
std::string Lacking(const std::vector<Data::Point>& from, const std::vector<Data::Point>& other) {
    // set_difference needs both lists in PointLess order. With (0, 1) and (1, 0) in from and (1,
    // 0) in other, the text is " (0, 1)"; the leading space lets it follow a word of the message
    // directly.
    std::vector<Data::Point> lacking;
    std::set_difference(from.begin(), from.end(), other.begin(), other.end(),
                        std::back_inserter(lacking), PointLess);
    std::string text;
    for (const Data::Point& point : lacking) text += " " + PointText(point);
    return text.empty() ? " none" : text;
}

}  // namespace

// The seed goes into choices, which ChooseTurn hands to the chooser, so the automatic player's
// picks can be repeated.
HeadlessGame::HeadlessGame(Print print, std::uint32_t seed)
    : print(std::move(print)), choices(seed) {}

// Defined here, where the types that probes and chooser own are complete, as deleting them
// requires.
HeadlessGame::~HeadlessGame() = default;

// The commands pass time through this method and not through FrameLoop directly, because a frame
// stepped elsewhere would leave its placements unreported and placements behind the board.
void HeadlessGame::StepFrame() {
    // The ads facility reports on its own thread; waiting for it before each frame hands its
    // reports to the same frame in every run.
    if (auto* ads = dynamic_cast<Runtime::Advertising::LocalAdvertisingClient*>(
            &Runtime::Advertising::Client()))
        ads->WaitForReports();
    Runtime::FrameLoop::Step(FrameTime);
    // After the frame, so the score and the quests already include what the frame placed.
    ReportTurns();
}

void HeadlessGame::Frames(int count) {
    for (int i = 0; i < count; ++i) StepFrame();
}

// Forgets the previous scene: its systems, its counters and the helpers built on them. Start calls
// it before anything that can fail, so that no command goes on using systems of a scene that is
// gone. engineId is kept, as WaitScene compares with it.
void HeadlessGame::Unbind() {
    placeSystem = nullptr;
    previewSystem = nullptr;
    pauseSystem = nullptr;
    scoreSystem = nullptr;
    gameOverSystem = nullptr;
    cellsProvider = nullptr;
    gridCreateSystem = nullptr;
    rules = nullptr;
    questsSystem = nullptr;
    probes.reset();
    chooser.reset();
    pendingTurns.clear();
    placements = 0;
    reportedScore = 0;
    quests.clear();
    reportedCompleted = reportedFailed = 0;
    continueOffered = false;
}

// Both are needed: in the menu Start binds an engine but leaves placeSystem null.
bool HeadlessGame::InGame() const { return engine && placeSystem; }

void HeadlessGame::RequireGame() const {
    if (!InGame())
        throw GameCommandError("There is no game in " +
                               Runtime::World::Current().ActiveScene().Name());
}

// Binds to the scene that is active now and is called again for each scene a script waits for. It
// waits for the engine's start-up, binds the systems, subscribes, reports a resumed board and last
// waits for free slots. The order matters: a frame stepped before the subscriptions could place a
// tile that is not counted.
void HeadlessGame::Start() {
    Unbind();
    engine = Core::EngineBehaviour::Instance();
    if (!engine) throw GameCommandError("The scene has no engine object");
    engineId = engine->InstanceId();
    const std::string scene = Runtime::World::Current().ActiveScene().Name();

    const int startFrames = FramesFor(StartWait);
    // engine is tested on each round because a frame may end the scene along with it.
    for (int i = 0; i < startFrames && engine && !engine->IsInitialized(); ++i) StepFrame();
    if (!engine || !engine->IsInitialized())
        throw GameCommandError("The scene " + scene + " did not finish its start-up");
    // Another scene, such as the menu, has no game to bind; Click and WaitScene still work there,
    // and commands that need a game are refused by RequireGame.
    if (scene != Content::GameSceneName) return;

    placeSystem = Require<ICellPlaceSystem>("placement system");
    previewSystem = Require<ICellPreviewSystem>("preview system");
    pauseSystem = Require<IPauseSystem>("pause system");
    scoreSystem = Require<IScoreSystem>("score system");
    gameOverSystem = Require<GameOverSystem>("game-over system");
    cellsProvider = Require<ICellsProvider>("tile supply");
    gridCreateSystem = Require<IGridCreateSystem>("board");
    rules = Require<ICellPlaceRulesSystem>("placement rules");
    // Quests are optional: without the system the pointer stays null, and the chooser and
    // ReportResumed take that into account.
    Core::EngineBehaviour::TryGet(questsSystem);
    chooser = std::make_unique<PlacementChooser>(*rules, questsSystem);
    // The score so far is the base for the first report: a game resumed at 250 that reaches 262
    // with its next tile prints +12, not +262.
    reportedScore = Score();

    // The front end of a window shows these; here they are told in the output.
    gameOverSystem->onViewAd.Add([this] {
        continueOffered = true;
        print(
            "Continue offered: a video would let this game go on (script: continue or"
            " decline)");
    });
    // The video's end (watched or skipped) continues the game; the scene's own handling
    // comes first.
    if (RewardedAdSystem* rewarded = nullptr; Core::EngineBehaviour::TryGet(rewarded))
        rewarded->onSubmit.Add([this] {
            // Ignores a video that ends with no offer open or after the game is over, so "Game
            // continued" is printed at most once for an offer.
            if (!continueOffered || IsOver()) return;
            continueOffered = false;
            print("Game continued");
        });
    gameOverSystem->onGameOver.Add([this] {
        // Clearing the flag here is what ends the waits in Continue and Decline when the game is
        // not continued.
        continueOffered = false;
        print("Game-over panel: " + Summary());
    });
    // Runs in the middle of a frame, so it just queues the turn; numbers and points are worked out
    // by ReportTurns once the frame is complete.
    placeSystem->OnCellPlaced().Subscribe([this](CellBehaviour* cell) {
        if (!cell) return;
        pendingTurns.push_back({cell->Point(), cell->CellRotation()});
        chooser->NotePlaced(cell->Point());
        // A tile that carries a quest joins quests, whose states ReportTurns counts after later
        // placements.
        if (Quest* quest = cell->Owner().GetComponent<Quest>(); quest && quest->QuestDescriptor()) {
            quests.emplace_back(quest);
            chooser->NoteQuest(*quest);
        }
    });

    // A resumed game has its board before play begins; its quests count on from here.
    if (placeSystem->TotalCellsPlaced() > 0) ReportResumed();

    // No slot is no error: the script may still pass time or use other commands.
    if (!WaitForSlots(FramesFor(StartWait)))
        print("No free slot was offered after the start; the game waits");
}

// Waits until an engine other than the one bound by Start runs in the named scene. Comparing the
// instance id and not just the name makes a reload of the same scene count as an arrival. seconds
// limits the loading alone; Start then has its own waits.
void HeadlessGame::WaitScene(const std::string& scene, float seconds) {
    const auto arrived = [&] {
        const Core::EngineBehaviour* live = Core::EngineBehaviour::Instance();
        // live is null while no engine exists, as can be the case between two scenes; that counts
        // as not arrived.
        return live && live->InstanceId() != engineId &&
               Runtime::World::Current().ActiveScene().Name() == scene;
    };
    const int frames = FramesFor(seconds);
    for (int i = 0; i < frames && !arrived(); ++i) StepFrame();
    if (!arrived())
        throw GameCommandError(Runtime::Format("{0} was not loaded within {1} s", scene, seconds));
    const GameModePtr mode = Services::GameModeService::Instance().CurrentGameMode();
    print("Loaded " + scene +
          (scene == Content::GameSceneName && mode ? ": " + mode->Name() : std::string()));
    // Last, because it drops the old bindings and steps frames of the new scene.
    Start();
}

// Whether a tap at the element's centre would land on it. An element under another one fails the
// test, and so does one without an interface rectangle.
bool HeadlessGame::Reaches(Runtime::SceneObject& element) {
    const auto* rect = element.GetComponent<Runtime::InterfaceRect>();
    if (!rect) return false;
    const Runtime::ScreenRect area = rect->Rect();
    return Runtime::PointerRouter::HitTest(
               {area.x + area.width * 0.5f, area.y + area.height * 0.5f}) == &element;
}

// Several objects may share the name, so the switched-on ones are gathered and the first that a
// tap can reach is taken. An object found both as a button and as a pointer target is listed
// twice, which does not change the choice.
void HeadlessGame::Click(const std::string& name) {
    // Buttons first, then other elements that take the pointer, each in creation order.
    std::vector<Runtime::SceneObject*> named;
    Runtime::World& world = Runtime::World::Current();
    for (Runtime::Button* button : world.FindComponents<Runtime::Button>())
        if (button->Owner().Name() == name && button->IsInteractable())
            named.push_back(&button->Owner());
    for (Runtime::PointerTarget* target : world.FindComponents<Runtime::PointerTarget>())
        if (target->Owner().Name() == name && target->IsActiveAndEnabled())
            named.push_back(&target->Owner());
    if (named.empty())
        throw GameCommandError("No button or pointer target of that name is switched on");
    auto reached = std::find_if(named.begin(), named.end(),
                                [](Runtime::SceneObject* element) { return Reaches(*element); });
    // None on screen: the first one's tap tells what it would reach instead.
    Tap(reached != named.end() ? **reached : *named.front(), "the element");
    // After the tap, so a click that misses its element throws without claiming success.
    print("Clicked " + name);
}

// Brings the counters level with the restored board, so that ReportTurns tells what is new and
// nothing else. It must run before a frame is stepped, as that frame could already report a turn.
void HeadlessGame::ReportResumed() {
    // Numbering goes on from the restored tiles: with 12 on the board, the next line is "Placed
    // #13".
    placements = placeSystem->TotalCellsPlaced();
    std::ostringstream line;
    line << "Resumed: " << placements << " tiles, score " << Score() << ", " << SupplyText() << ", "
         << (gameOverSystem->CanContinue() ? "may" : "may not") << " be continued";
    std::ostringstream open;
    int openCount = 0;
    // Gives the loop an empty list to walk when the scene has no quests system.
    const std::vector<Quest*> none;
    for (Quest* quest : questsSystem ? questsSystem->Quests() : none) {
        quests.emplace_back(quest);
        chooser->NoteQuest(*quest);
        // Finished quests are counted before the test for open ones below leaves them out;
        // otherwise the first placement would report them as newly completed or failed.
        if (quest->State() == QuestState::Completed) ++reportedCompleted;
        if (quest->State() == QuestState::Failed) ++reportedFailed;
        if (!quest->IsQuestActive()) continue;
        open << (openCount++ ? ", " : "") << quest->QuestDescriptor()->Name() << " at "
             << PointText(quest->Cell()->Point()) << " size " << quest->CellsToConnect().value_or(0)
             << " (" << quest->CalculateLeftCells() << " left)";
    }
    line << ", open quests " << openCount << (openCount ? ": " + open.str() : "");
    print(line.str());
}

// Looks before it steps, so no frame passes when a slot is there already, and looks once more
// after the last frame. It gives up early when the game is over or ending, since waiting longer
// would bring no slot.
bool HeadlessGame::WaitForSlots(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (AnySlotOffered()) return true;
        if (IsOver() || gameOverSystem->IsEnding()) return false;
        StepFrame();
    }
    return AnySlotOffered();
}

// A slot that is switched off does not count. OfferedSlots and TapSlot apply the same test, so a
// true answer here means OfferedSlots has something to return.
bool HeadlessGame::AnySlotOffered() const {
    for (EmptyCellBehaviour* slot : placeSystem->EmptyCells())
        if (slot && slot->Owner().ActiveInHierarchy()) return true;
    return false;
}

// False without a game, so loops that wait for the end must check for a game themselves.
bool HeadlessGame::IsOver() const { return InGame() && gameOverSystem->IsGameOver(); }

std::vector<EmptyCellBehaviour*> HeadlessGame::OfferedSlots() const {
    std::vector<EmptyCellBehaviour*> slots;
    for (EmptyCellBehaviour* slot : placeSystem->EmptyCells())
        if (slot && slot->Owner().ActiveInHierarchy()) slots.push_back(slot);
    // The set has no order of its own; the board point gives one that every run shares.
    std::sort(slots.begin(), slots.end(), [](EmptyCellBehaviour* a, EmptyCellBehaviour* b) {
        return PointLess(a->Point(), b->Point());
    });
    return slots;
}

// Created on first use in the scene of the moment. Unbind drops the probe, and the next scene gets
// a new one.
CellTemplateProbe& HeadlessGame::Probes() {
    if (!probes)
        probes = std::make_unique<CellTemplateProbe>(Runtime::SceneObject::Create("Tile probes"));
    return *probes;
}

// Every point within the mode's radius of some tile that the rules call free, where the
// tile at the head of the queue has a legal rotation: what the free slots must show.
void HeadlessGame::CheckOfferedSlots() {
    const GridBehaviour* board = gridCreateSystem->Grid();
    const ICellsProvider::Template head = cellsProvider->PeekCell();
    // Without a board or a next tile there is nothing to compare, and the check passes.
    if (!board || !head) return;
    const GameModePtr mode = Services::GameModeService::Instance().CurrentGameMode();
    const std::int32_t radius = mode ? mode->CellsPlaceRadius() : 1;
    ICell& probe = Probes().For(head);

    std::unordered_set<Data::Point> seen;
    std::vector<Data::Point> expected;
    for (const auto& [point, cell] : board->Grid()) {
        if (!cell) continue;
        for (const Data::Point& place : rules->GetAvailablePlaces(*cell, radius, false)) {
            // Neighbouring tiles share free points. Without this a shared point would be probed
            // again and enter expected twice, and the comparison would fail on a correct board.
            if (!seen.insert(place).second) continue;
            // The rotations depend on the neighbours of the point, so the probe has to stand there
            // before the rules are asked.
            probe.SetPoint(place);
            if (!rules->GetAvailableRotations(probe).empty()) expected.push_back(place);
        }
    }
    std::vector<Data::Point> offered;
    for (EmptyCellBehaviour* slot : OfferedSlots()) offered.push_back(slot->Point());
    // OfferedSlots is already in this order; both lists need it for the comparison and for
    // Lacking.
    std::sort(expected.begin(), expected.end(), PointLess);
    if (offered == expected) return;
    throw GameCommandError(Runtime::Format(
        "After placement #{0} the free slots are not those of the rules: missing{1}; extra{2}",
        placements, Lacking(expected, offered), Lacking(offered, expected)));
}

// Turns a missing preview into an error that names the action, so the callers can use the result
// without a test.
CellBehaviour& HeadlessGame::RequirePreview(const char* action) const {
    CellBehaviour* preview = previewSystem->HasPreview() ? previewSystem->PreviewCell() : nullptr;
    if (!preview) throw GameCommandError(std::string("There is no preview to ") + action);
    return *preview;
}

void HeadlessGame::TapSlot(std::int32_t x, std::int32_t y) {
    RequireGame();
    const Data::Point point(x, y);
    EmptyCellBehaviour* target = placeSystem->EmptyCellAt(point);
    // A slot that is switched off is treated as absent, and the error then lists the points that
    // can be tapped.
    if (target && !target->Owner().ActiveInHierarchy()) target = nullptr;
    if (!target) {
        std::ostringstream message;
        message << "There is no free slot at " << PointText(point);
        const std::vector<EmptyCellBehaviour*> slots = OfferedSlots();
        message << (slots.empty() ? "; none is offered" : "; offered:");
        for (EmptyCellBehaviour* slot : slots) message << ' ' << PointText(slot->Point());
        throw GameCommandError(message.str());
    }
    Tap(target->Owner(), "the free slot at " + PointText(point));
}

void HeadlessGame::TapPreview() {
    RequireGame();
    Tap(RequirePreview("tap").Owner(), "the preview");
}

// Asks the camera to bring world under the middle of the screen. True means that the move was
// asked for, not that the target is now visible, so Aim works out the screen point and tests it
// again.
bool HeadlessGame::BringIntoView(const Runtime::Vector3& world) const {
    ICameraInputSystem* cameraSystem = nullptr;
    Runtime::Camera* camera = Runtime::Camera::Main();
    if (!camera || !Core::EngineBehaviour::TryGet<ICameraInputSystem>(cameraSystem)) return false;
    // Pan so that the point on the ground under the middle of the screen moves to `world`.
    const Runtime::Ray middle =
        camera->ScreenPointToRay({static_cast<float>(Runtime::Screen::Width()) * 0.5f,
                                  static_cast<float>(Runtime::Screen::Height()) * 0.5f});
    // The ray runs level with the ground and would not meet it; the division below needs a slope.
    if (std::abs(middle.direction.y) < 1e-6f) return false;
    // How far along the ray the height of world is reached: from y = 10 with direction.y = -0.5
    // down to y = 0 it is (0 - 10) / -0.5 = 20. Zero or less means that this height lies behind
    // the camera or at it.
    const float distance = (world.y - middle.origin.y) / middle.direction.y;
    if (distance <= 0) return false;
    const Runtime::Vector3 focus = middle.GetPoint(distance);
    // The shift has no y part, so the camera keeps its height and moves over the ground by the gap
    // between focus and target.
    cameraSystem->MoveCamera({world.x - focus.x, 0, world.z - focus.z});
    return true;
}

// Returns the screen point for a tap on target, or throws when something else would receive it.
// Interface elements are aimed at by their centre and the camera stays; other objects are aimed at
// by their position in the world.
Runtime::Vector2 HeadlessGame::Aim(Runtime::SceneObject& target, const std::string& what) const {
    Runtime::Vector2 point;
    if (const auto* element = target.GetComponent<Runtime::InterfaceRect>()) {
        const Runtime::ScreenRect rect = element->Rect();
        point = {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    } else {
        // Like a player, pan the camera first when the target is out of view or covered.
        point = PointerDriver::ScreenPositionOf(target.Position());
        if (Runtime::PointerRouter::HitTest(point) != &target && BringIntoView(target.Position()))
            point = PointerDriver::ScreenPositionOf(target.Position());
    }
    // Tested for both kinds of target, and again after a pan. Without it a covered target would
    // pass the tap on to another object, and the script would go on with a wrong idea of the game.
    const Runtime::SceneObject* reached = Runtime::PointerRouter::HitTest(point);
    if (reached != &target)
        throw GameCommandError(
            Runtime::Format("A tap on {0} at the screen point ({1}, {2}) would reach {3}", what,
                            point.x, point.y, reached ? reached->Name() : std::string("nothing")));
    return point;
}

// Press and release fall in different frames, so the game sees the pointer down before it goes up.
// Aim comes first and may throw, in which case nothing is pressed. The frame after the release
// lets the tap take effect before the caller looks at the result.
void HeadlessGame::Tap(Runtime::SceneObject& target, const std::string& what) {
    pointer.Press(Aim(target, what));
    StepFrame();
    pointer.Release();
    StepFrame();
}

// Without seconds the pointer stays down until a placement is reported or LongestHold has passed,
// 180 frames at 1/60 s. With seconds it stays down for that time even if the tile is placed
// earlier. A hold that places nothing is no error here; Autoplay finds out by comparing
// placements.
void HeadlessGame::Hold(std::optional<float> seconds) {
    RequireGame();
    pointer.Press(Aim(RequirePreview("hold").Owner(), "the preview"));
    // Queued turns are counted in, because the next frame adds them to placements though this hold
    // did not make them. With 7 reported and 1 queued the hold waits for the ninth.
    const int before = placements + static_cast<int>(pendingTurns.size());
    const int frames = FramesFor(seconds.value_or(LongestHold));
    for (int i = 0; i < frames; ++i) {
        StepFrame();
        if (!seconds && placements > before) break;
    }
    pointer.Release();
    StepFrame();
}

// Calls the pause system instead of tapping a button. The system may stay unpaused, and the
// printed text tells which case it was.
void HeadlessGame::Pause() {
    RequireGame();
    pauseSystem->Pause();
    print(pauseSystem->Paused() ? "Paused" : "Pause pressed after the end");
    StepFrame();
}

void HeadlessGame::Resume() {
    RequireGame();
    pauseSystem->Resume();
    print("Resumed");
    StepFrame();
}

// Throws instead of returning null, so the callers go on with a dialog that is on show.
Entities::UI::ViewAdDialog& HeadlessGame::OfferDialog() const {
    for (auto* dialog : Runtime::World::Current().FindComponents<Entities::UI::ViewAdDialog>())
        if (dialog->Owner().ActiveInHierarchy()) return *dialog;
    throw GameCommandError("No continue is offered");
}

// Accepts the open offer and passes time while the video plays. Calls can follow one another:
// after `continue 2` the video has been asked for, and a plain `continue` then waits without a
// second tap.
void HeadlessGame::Continue(std::optional<float> seconds) {
    RequireGame();
    if (!continueOffered) throw GameCommandError("No continue is offered");
    Entities::UI::ViewAdDialog& dialog = OfferDialog();
    if (!dialog.submitButton) throw GameCommandError("The continue offer has no watch button");
    // A video asked for by an earlier `continue SECONDS` plays on.
    if (!dialog.VideoRequested()) Tap(dialog.submitButton->Owner(), "the offer's watch button");
    // The timed form stops wherever the video is and does not judge the outcome.
    if (seconds) return Frames(FramesFor(*seconds));
    const int frames = FramesFor(LongestVideo);
    // Ends as soon as a handler from Start clears the flag, which happens both when the game goes
    // on and when it is over; IsOver below tells the two apart.
    for (int i = 0; i < frames && continueOffered; ++i) StepFrame();
    if (IsOver()) throw GameCommandError("The video did not continue the game");
}

// Passes over players that have finished and gives null when no video is playing, by which Skip
// decides what to skip.
Runtime::Advertising::RewardedVideoPlayer* HeadlessGame::PlayingVideo() const {
    for (auto* video :
         Runtime::World::Current().FindComponents<Runtime::Advertising::RewardedVideoPlayer>())
        if (!video->Finished()) return video;
    return nullptr;
}

// Taps the backdrop until the offer ends, then expects the game-over event to clear
// continueOffered.
void HeadlessGame::Decline() {
    RequireGame();
    if (!continueOffered) throw GameCommandError("No continue is offered");
    Entities::UI::ViewAdDialog& dialog = OfferDialog();
    if (!dialog.backdrop) throw GameCommandError("The continue offer has no backdrop");
    print("Declining the offer: tapping its backdrop until the countdown ends");
    // The dialog may be destroyed during a tap. The Ref can be tested for that, where the plain
    // reference could not, so the loop below uses offer.
    const Runtime::Ref<Entities::UI::ViewAdDialog> offer(&dialog);
    for (int taps = 0; continueOffered && offer && !offer->IsEnded(); ++taps) {
        // Stops a loop that makes no progress, supposing that a tap takes skipReduce off timeout.
        // With timeout 10 and skipReduce 3 the limit lets five taps through and throws before the
        // sixth. The max keeps a skipReduce of 0 from dividing by zero.
        if (taps > offer->timeout / std::max(1, offer->skipReduce) + 1)
            throw GameCommandError("Taps on the offer's backdrop do not end it");
        Tap(offer->backdrop->Owner(), "the offer's backdrop");
    }
    // One more frame, so that an offer that has just ended can close and raise its event.
    StepFrame();
    if (continueOffered) throw GameCommandError("The offer did not close when it ended");
}

Runtime::Button* HeadlessGame::SkipButton() const {
    for (CreativeCellsProviderView* view :
         Runtime::World::Current().FindComponents<CreativeCellsProviderView>())
        if (Runtime::Button* button = view->SkipButton()) return button;
    return nullptr;
}

// A playing video comes first, even in a Creative game, and its button must already be on show.
// Without a video the skip applies to the tile at hand.
void HeadlessGame::Skip() {
    RequireGame();
    if (Runtime::Advertising::RewardedVideoPlayer* video = PlayingVideo()) {
        if (!video->skipButton || !video->SkipShown())
            throw GameCommandError(
                Runtime::Format("The video's skip button shows after {0} s", video->skipAfter));
        Tap(video->skipButton->Owner(), "the video's skip button");
        print("Skipped the video");
        return;
    }
    Runtime::Button* button = SkipButton();
    // The button comes from the Creative supply's view, so other modes find none.
    if (!button) throw GameCommandError("Only a Creative game has a skip button");
    Tap(button->Owner(), "the skip button");  // the click skips
    print("Skipped a tile");
}

// Does the work of the exit by calling the systems, without tapping the panel. The saved-game
// facade is required; achievements and statistics are collected if the scene has them.
void HeadlessGame::Leave() {
    RequireGame();
    auto facades = Runtime::World::Current().FindComponents<Services::GameSessionFacade>();
    if (facades.empty()) throw GameCommandError("The game scene has no saved-game facade");
    print("Leaving the game through the pause panel's exit");
    facades.front()->Save();
    // The exit then collects the game's achievements and statistics, in that order.
    Systems::AchievementSystem::IAchievementSystem* achievements = nullptr;
    if (Core::EngineBehaviour::TryGet(achievements)) achievements->CollectData();
    Systems::StatisticSystem::IStatisticSystem* statistics = nullptr;
    if (Core::EngineBehaviour::TryGet(statistics)) statistics->CollectData();
    StepFrame();
}

// Needs no game, so it also works in the menu. The application is not brought back here, so the
// command belongs at the end of a run.
void HeadlessGame::Background() {
    print("Sending the application to the background");
    Runtime::Application::Pause(true);
    StepFrame();
}

// Running out of time is reported as false and not as an error, and a game that is already over
// passes no frame.
bool HeadlessGame::WaitOver(float seconds) {
    RequireGame();
    const int frames = FramesFor(seconds);
    for (int i = 0; i < frames && !IsOver(); ++i) StepFrame();
    return IsOver();
}

// Finds the quest a tile would bring, or null, before it is placed. The answer is kept for each
// template, null included, so a template is copied once however often it comes up.
const QuestDescriptor* HeadlessGame::QuestOf(const ICellsProvider::Template& cellTemplate) {
    auto found = questOfTemplate.find(cellTemplate.get());
    if (found != questOfTemplate.end()) return found->second.get();
    if (!questProbes) {
        questProbes = &Runtime::SceneObject::Create("Quest probes");
        questProbes->SetActive(false);
    }
    // A copy under a switched-off node: its components keep their authored values and
    // none of them wakes up.
    Runtime::SceneObject& copy = cellTemplate->Instantiate(questProbes.Get());
    const Quest* quest = copy.GetComponent<Quest>();
    // Taken before the copy is destroyed; the shared pointer keeps the descriptor alive without
    // it. The cache then owns it, so the plain pointer returned is good while the entry exists.
    std::shared_ptr<const QuestDescriptor> descriptor =
        quest && quest->IsQuestActive() ? quest->QuestDescriptor() : nullptr;
    Runtime::SceneObject::DestroyImmediate(&copy);
    return questOfTemplate.emplace(cellTemplate.get(), std::move(descriptor)).first->second.get();
}

// Needs a tile at the head of the queue, as QuestOf copies it. The points keep the order of
// OfferedSlots, which together with the seeded choices lets the same board lead to the same turn.
HeadlessGame::Turn HeadlessGame::ChooseTurn(const std::vector<EmptyCellBehaviour*>& slots) {
    const ICellsProvider::Template head = cellsProvider->PeekCell();
    std::vector<Data::Point> points;
    points.reserve(slots.size());
    for (EmptyCellBehaviour* slot : slots) points.push_back(slot->Point());
    return chooser->Choose(*gridCreateSystem->Grid(), Probes().For(head), QuestOf(head), points,
                           choices);
}

// Makes up to count placements and returns how many were made. A round may also skip a tile, pass
// time or miss; those do not count, and the limits below keep them from repeating for ever.
int HeadlessGame::Autoplay(int count) {
    RequireGame();
    constexpr int MostSkipsInARow = 20;
    constexpr int MostMissedTurns = 10;
    int made = 0, skips = 0, missed = 0;
    while (made < count && InGame() && !IsOver()) {
        if (pauseSystem->Paused()) {
            print("The game is paused; the automatic player waits for no one and stops");
            break;
        }
        if (!WaitForSlots(FramesFor(SlotWait))) {
            if (gameOverSystem->IsEnding()) {
                // WaitForSlots returns at once while the game is ending, without a frame. This
                // step lets the ending move on; without it the loop would spin in place.
                StepFrame();
                continue;
            }
            if (IsOver()) break;
            // The next tile has no free place, but skipping may bring one that fits. The limit is
            // on skips in a row, since a placement sets the count back to zero.
            if (HasSkipButton() && skips < MostSkipsInARow) {
                ++skips;
                Skip();
                continue;
            }
            print("The next tile fits at no free point; the automatic player stops");
            break;
        }
        // A person looks at the board before a turn; in Blitz the clock runs meanwhile.
        if (thinkTime > 0) {
            // The game runs on while the player thinks, so slots may vanish; the round then starts
            // again with its checks. The turn is chosen after the pause, from the board as it is
            // by then.
            Frames(FramesFor(thinkTime));
            if (!AnySlotOffered()) continue;
        }
        const Turn turn = ChooseTurn(OfferedSlots());
        TapSlot(turn.point.x, turn.point.y);
        const int before = placements;
        // A hexagonal tile has at most six rotations, so five taps reach any of them from any
        // other. If the wanted one is not reached, the hold places the tile as it stands.
        if (previewSystem->HasPreview()) {
            // Each tap turns the preview to its next legal rotation.
            for (int taps = 0; taps < 5 && previewSystem->HasPreview() &&
                               previewSystem->PreviewCell()->CellRotation() != turn.rotation;
                 ++taps)
                TapPreview();
            Hold();
        }
        if (placements > before) {
            ++made;
            skips = missed = 0;
        } else if (++missed >= MostMissedTurns) {
            // Reached on the tenth turn in a row that placed nothing; a single placement in
            // between starts the count again.
            print("The automatic player's taps and holds place nothing; it stops");
            break;
        }
    }
    return made;
}

// Prints the turns queued during the frame and is the place where placements grows during play.
// Most frames place nothing and leave at once.
void HeadlessGame::ReportTurns() {
    if (pendingTurns.empty()) return;
    // The scene of these turns is gone, so there is no score or supply left to report them with.
    if (!InGame()) {
        pendingTurns.clear();
        return;
    }
    // The totals are counted afresh over the known quests and compared with those of the last
    // report, because a placement can finish quests that came with earlier tiles. Quests that no
    // longer exist are passed over.
    int completed = 0, failed = 0;
    for (const auto& quest : quests) {
        if (!quest) continue;
        if (quest->State() == QuestState::Completed) ++completed;
        if (quest->State() == QuestState::Failed) ++failed;
    }
    const std::uint32_t score = Score();
    for (std::size_t i = 0; i < pendingTurns.size(); ++i) {
        const Turn& turn = pendingTurns[i];
        ++placements;
        std::ostringstream line;
        line << "Placed #" << placements << " at " << PointText(turn.point) << " rotation "
             << turn.rotation;
        // Points and quests belong to the frame; with two placements in one frame (which
        // the game never makes) the last line carries them.
        if (i + 1 == pendingTurns.size()) {
            // The differences to the last report: a score of 135 after 120 prints "+15 points
            // (score 135)".
            line << ": +" << (score - reportedScore) << " points (score " << score
                 << "), quests completed " << (completed - reportedCompleted) << ", failed "
                 << (failed - reportedFailed);
            const std::string supply = SupplyText();
            if (!supply.empty()) line << ", " << supply;
        }
        print(line.str());
    }
    // The queue and the counters are settled before the slot check, which may throw; a caller that
    // catches the error can step on without a turn being reported twice.
    pendingTurns.clear();
    reportedScore = score;
    reportedCompleted = completed;
    reportedFailed = failed;
    if (checkSlots && !IsOver()) CheckOfferedSlots();
}

// Zero without a game, so Summary can be asked for in the menu too.
std::uint32_t HeadlessGame::Score() const { return InGame() ? scoreSystem->Score() : 0; }

// The mode is told by which tile supply the scene has, not by its name. The text is empty for
// another supply, and ReportTurns then leaves the part out.
std::string HeadlessGame::SupplyText() const {
    if (!InGame()) return "";
    ClassicCellsProvider* classic = nullptr;
    if (Core::EngineBehaviour::TryGet<ClassicCellsProvider>(classic))
        return "tiles left " + std::to_string(classic->CellsLeft());
    BlitzCellsProvider* blitz = nullptr;
    if (Core::EngineBehaviour::TryGet<BlitzCellsProvider>(blitz)) {
        char text[32];
        // The clock can pass below zero within its last frame; the max shows that as 0.0.
        std::snprintf(text, sizeof text, "time left %.1f s", std::max(0.0f, blitz->TimeLeft()));
        return text;
    }
    CreativeCellsProvider* creative = nullptr;
    if (Core::EngineBehaviour::TryGet<CreativeCellsProvider>(creative))
        return "placements left " + std::to_string(creative->CellsCount());
    return "";
}

std::string HeadlessGame::Summary() const {
    const std::uint32_t score = Score();
    // Taken from the board and not from placements, so the summary counts tiles of a turn that is
    // still queued.
    const std::int32_t tiles = InGame() ? placeSystem->TotalCellsPlaced() : 0;
    return "score " + std::to_string(score) + ", tiles placed " + std::to_string(tiles);
}

}  // namespace App
