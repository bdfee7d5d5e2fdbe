// A game played without a window: it drives the loaded scenes frame by frame through the
// player's own input path (screen taps on free slots, taps and holds on the preview and
// the skip button, clicks on named interface elements such as the menu's mode buttons, all
// through the pointer routing, panning the camera to what is out of view; the pause and
// continue buttons) and reports what happened. After every placement it prints one line
// (point, rotation, points earned, quests completed and failed, the stock or the clock);
// Summary() gives the score and the tiles placed. With CheckSlots it also checks, after
// every placement, that the free slots offered are exactly those the placement rules give
// when every tile of the board is asked afresh. A scene load ends the game at hand;
// WaitScene takes up the next one.
//
//   HeadlessGame game(print, seed);   game.CheckSlots(true);
//   game.Start();           // after a scene was loaded (the menu or the game scene)
//   game.Click("Classic");  game.WaitScene("GameScene", 10);
//   game.TapSlot(1, 0);  game.TapPreview();  game.Hold();
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "Data/Point.h"
#include "PlacementChooser.h"
#include "PointerDriver.h"
#include "Runtime/Core/Math.h"
#include "Runtime/Scene/Object.h"
#include "Systems/CellsProviderSystem/ICellsProvider.h"

class CellBehaviour;
class CellTemplateProbe;
class Quest;
class QuestDescriptor;
class EmptyCellBehaviour;
class ICellPlaceRulesSystem;
class ICellPlaceSystem;
class ICellPreviewSystem;
class IGridCreateSystem;
class IPauseSystem;
class IScoreSystem;
class QuestsSystem;
class GameOverSystem;

namespace Core {
class EngineBehaviour;
}

namespace Entities::UI {
class ViewAdDialog;
}  // namespace Entities::UI

namespace Runtime::Advertising {
class RewardedVideoPlayer;
}  // namespace Runtime::Advertising

namespace Runtime {
class Button;
class SceneObject;
}  // namespace Runtime

namespace App {

// A command that cannot be carried out in the game as it stands (no slot at that point,
// no preview to tap, no continue offered...).
struct GameCommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class HeadlessGame {
public:
    using Print = std::function<void(const std::string&)>;
    static constexpr float FrameTime = 1.0f / 60;

    HeadlessGame(Print print, std::uint32_t seed);
    ~HeadlessGame();

    // After every placement, compare the offered free slots with the rules asked about every
    // tile; a difference stops the game with a GameCommandError naming the points.
    void CheckSlots(bool check) { checkSlots = check; }

    // Runs the start-up of the loaded scene and waits until it is done: in the game scene
    // until play can begin (the first tile and the free slots of a new game, or the free
    // slots of a resumed one, after a line telling what it restored), in another scene
    // until its systems are initialised. Throws GameCommandError when the scene does not
    // start.
    void Start();
    // Lets frames pass until `scene` has been loaded anew (a scene other than the one
    // Start last took up) and then starts it as Start does; a GameCommandError when that
    // takes more than `seconds`.
    void WaitScene(const std::string& scene, float seconds);
    // Clicks, through the pointer at its rectangle's centre, the first switched-on Button
    // (one that takes clicks) or PointerTarget named `name` that a press there reaches; a
    // GameCommandError when there is none on screen.
    void Click(const std::string& name);
    // Whether a game is at hand: the scene Start took up is the game scene and still loaded.
    bool InGame() const;

    void Frames(int count);
    void TapSlot(std::int32_t x, std::int32_t y);
    void TapPreview();
    // Presses the preview and lets go once it was placed or, given seconds, after them.
    void Hold(std::optional<float> seconds = std::nullopt);
    void Pause();
    void Resume();
    // Taps the offer's watch button and watches the video to its end (the game goes on), or
    // for the seconds given, after which the video plays on with the next commands.
    void Continue(std::optional<float> seconds = std::nullopt);
    // Taps the offer's backdrop (each tap takes seconds off its countdown) until it ends: the
    // game-over panel follows.
    void Decline();
    // Taps the skip button of the video that plays, else the Creative skip button.
    void Skip();
    // Leaves the game through the pause panel's exit, which saves it whatever its state and
    // collects its achievements and statistics.
    void Leave();
    // Sends the application to the background: the game is saved while it may still be
    // continued, its saved game deleted otherwise.
    void Background();
    // Lets time pass until the game is over; false if `seconds` ran out first.
    bool WaitOver(float seconds);
    // The automatic player: up to `placements` turns, each a tap on the free slot that
    // PlacementChooser finds best, taps on the preview until it shows the chosen rotation,
    // and a hold. Before each turn it thinks for the think time (game seconds; none unless
    // set). When no slot is offered it skips the tile in Creative; otherwise it stops, as it
    // does when the game is over or paused. Returns the placements made.
    int Autoplay(int placements);
    void ThinkTime(float seconds) { thinkTime = seconds; }

    bool IsOver() const;
    bool ContinueOffered() const { return continueOffered; }
    int Placements() const { return placements; }
    std::string Summary() const;

private:
    using Turn = PlacementChooser::Turn;

    void StepFrame();
    // Forgets the game of the scene taken up last.
    void Unbind();
    // A GameCommandError when no game is at hand.
    void RequireGame() const;
    Entities::UI::ViewAdDialog& OfferDialog() const;
    void ReportResumed();
    // A press, a frame, the release and a frame, at the screen point that reaches `target`.
    void Tap(Runtime::SceneObject& target, const std::string& what);
    // The screen point whose press reaches `target`; a GameCommandError when none does.
    Runtime::Vector2 Aim(Runtime::SceneObject& target, const std::string& what) const;
    // Whether a press at the centre of the interface element's rectangle reaches it.
    static bool Reaches(Runtime::SceneObject& element);
    // Pans the camera so that the world point comes to the middle of the screen.
    bool BringIntoView(const Runtime::Vector3& world) const;
    void ReportTurns();
    void CheckOfferedSlots();
    CellTemplateProbe& Probes();
    std::string SupplyText() const;
    std::uint32_t Score() const;
    std::vector<EmptyCellBehaviour*> OfferedSlots() const;
    bool AnySlotOffered() const;
    CellBehaviour& RequirePreview(const char* action) const;
    bool WaitForSlots(int maxFrames);
    // The automatic player's next placement among the offered slots.
    Turn ChooseTurn(const std::vector<EmptyCellBehaviour*>& slots);
    // The quest that tiles of the template carry, or null; read once per template.
    const QuestDescriptor* QuestOf(const ICellsProvider::Template& cellTemplate);
    Runtime::Button* SkipButton() const;
    Runtime::Advertising::RewardedVideoPlayer* PlayingVideo() const;
    bool HasSkipButton() const { return SkipButton() != nullptr; }

    Print print;
    std::mt19937 choices;
    PointerDriver pointer;

    // The engine object of the scene taken up last, and its id (it tells a scene loaded
    // anew from the one at hand, also once that one is gone).
    Runtime::Ref<Core::EngineBehaviour> engine;
    int engineId = 0;

    ICellPlaceSystem* placeSystem = nullptr;
    ICellPreviewSystem* previewSystem = nullptr;
    IPauseSystem* pauseSystem = nullptr;
    IScoreSystem* scoreSystem = nullptr;
    GameOverSystem* gameOverSystem = nullptr;
    ICellsProvider* cellsProvider = nullptr;
    IGridCreateSystem* gridCreateSystem = nullptr;
    ICellPlaceRulesSystem* rules = nullptr;
    QuestsSystem* questsSystem = nullptr;  // optional: the automatic player reads open quests
    std::unique_ptr<CellTemplateProbe> probes;
    std::unique_ptr<PlacementChooser> chooser;
    Runtime::Ref<Runtime::SceneObject> questProbes;  // switched off: copies there stay asleep
    std::unordered_map<const Runtime::ObjectTemplate*, std::shared_ptr<const QuestDescriptor>>
        questOfTemplate;
    float thinkTime = 0;

    std::vector<Turn> pendingTurns;
    int placements = 0;
    std::uint32_t reportedScore = 0;
    std::vector<Runtime::Ref<Quest>> quests;  // the quests of the tiles placed, in order
    int reportedCompleted = 0;
    int reportedFailed = 0;
    bool continueOffered = false;
    bool checkSlots = false;
};

}  // namespace App
