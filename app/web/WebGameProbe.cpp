/*
 * Turns the state of the running game into one JSON text for the page, and lets the page grow the
 * board. HexscapeProbe calls Report, which reads the scene, camera, buttons and game systems
 * afresh each time and projects world positions to the screen through PointerDriver. Frame times
 * are the exception: FrameTook collects them in a ring between calls, and Report takes their
 * median. Parts of the game that are not there leave their keys out of the report.
 */
#include "WebGameProbe.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>

#include "CompactBoard.h"
#include "Core/EngineBehaviour.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Cell/EmptyCellBehaviour.h"
#include "Entities/Grid/GridBehaviour.h"
#include "Entities/PendingCells/PendingCellsBehaviour.h"
#include "PointerDriver.h"
#include "Runtime/Core/Log.h"
#include "Runtime/Core/Time.h"
#include "Runtime/Platform/Screen.h"
#include "Runtime/Rendering/Camera.h"
#include "Runtime/Rendering/MeshRenderer.h"
#include "Runtime/Scene/World.h"
#include "Runtime/UI/Button.h"
#include "Runtime/UI/InterfaceRect.h"
#include "Systems/CameraSystem/MobileCameraSystem.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Systems/CellPreviewSystem/ICellPreviewSystem.h"
#include "Systems/GridCreateSystem/IGridCreateSystem.h"
#include "Systems/ScoreSystem/IScoreSystem.h"
#include "web/WebAudio.h"

namespace App {
namespace {

nlohmann::json Place(Data::Point point, const Runtime::Vector3& world) {
    const Runtime::Vector2 screen = PointerDriver::ScreenPositionOf(world);
    return {{"x", point.x}, {"y", point.y}, {"screenX", screen.x}, {"screenY", screen.y}};
}

nlohmann::json Tile(const CellBehaviour& cell) {
    nlohmann::json place = Place(cell.Point(), cell.Owner().Position());
    place["rotation"] = cell.CellRotation();
    return place;
}

// The screen rectangle that the pending strip's models cover (canvas pixels from the bottom
// left): the corners of their meshes' boxes as the camera sees them.
nlohmann::json StripArea(const PendingCellsBehaviour& strip) {
    // The box starts inside out, so the first projected corner replaces both limits.
    Runtime::Vector2 low(std::numeric_limits<float>::max());
    Runtime::Vector2 high(std::numeric_limits<float>::lowest());
    for (const auto* renderer : strip.Owner().GetComponentsInChildren<Runtime::MeshRenderer>()) {
        if (!renderer->mesh) continue;
        const Runtime::Bounds& box = renderer->mesh->GetBounds();
        // Each bit of the corner number picks min or max on one axis: corner 5 (binary 101) takes
        // max x, min y and max z. All eight are needed, as the camera's view decides which ones
        // end up outermost.
        for (int corner = 0; corner < 8; ++corner) {
            const Runtime::Vector3 local((corner & 1) ? box.max.x : box.min.x,
                                         (corner & 2) ? box.max.y : box.min.y,
                                         (corner & 4) ? box.max.z : box.min.z);
            const Runtime::Vector2 screen =
                PointerDriver::ScreenPositionOf(renderer->Owner().TransformPoint(local));
            low = glm::min(low, screen);
            high = glm::max(high, screen);
        }
    }
    // Still inside out means no mesh was found; the result is then JSON null instead of a
    // rectangle of extreme floats.
    if (low.x > high.x) return nullptr;
    return {{"left", low.x}, {"bottom", low.y}, {"right", high.x}, {"top", high.y}};
}

}  // namespace

// Overwrites the oldest entry once the ring is full: after index 119 the next write goes to 0.
void WebGameProbe::FrameTook(double milliseconds) {
    recentFrames[nextFrame] = milliseconds;
    nextFrame = (nextFrame + 1) % recentFrames.size();
}

// Sorts a copy, because nth_element reorders its input and the ring's order tells which entry is
// oldest. Of 120 entries it takes index 60, the upper of the two middle values. Entries not yet
// written count as 0, so the result stays 0 until 60 frames have been recorded.
double WebGameProbe::MedianFrame() {
    std::array<double, FramesKept> sorted = recentFrames;
    std::nth_element(sorted.begin(), sorted.begin() + FramesKept / 2, sorted.end());
    return sorted[FramesKept / 2];
}

std::string WebGameProbe::Report() {
    nlohmann::json report = {{"frames", Runtime::Time::FrameCount()},
                             {"screen", {Runtime::Screen::Width(), Runtime::Screen::Height()}}};
    report["scene"] = Runtime::World::Current().ActiveScene().Name();
    report["frameMilliseconds"] = MedianFrame();
    report["audio"] = {{"context", Backends::WebAudio::ContextState()},
                       {"seconds", Backends::WebAudio::ContextSeconds()},
                       {"playing", Backends::WebAudio::SourcesPlaying()}};
    if (const Runtime::Camera* camera = Runtime::Camera::Main()) {
        const Runtime::Vector3 position = camera->Owner().Position();
        report["camera"] = {position.x, position.y, position.z};
    }
    // The buttons a tap can press now, by name, at their centres (the menu's mode cards).
    nlohmann::json buttons = nlohmann::json::array();
    for (Runtime::Button* button : Runtime::World::Current().FindComponents<Runtime::Button>()) {
        const auto* rect = button->Owner().GetComponent<Runtime::InterfaceRect>();
        // Skips buttons without a rectangle to aim at, and those that are disabled or hidden.
        if (!rect || !button->IsInteractable() || !button->Owner().ActiveInHierarchy()) continue;
        const Runtime::ScreenRect area = rect->Rect();
        buttons.push_back({{"name", button->Owner().Name()},
                           {"screenX", area.x + area.width * 0.5f},
                           {"screenY", area.y + area.height * 0.5f}});
    }
    report["buttons"] = buttons;
    // Without an engine instance there are no systems to ask, so the report ends here, with the
    // general keys and no board, slots or score.
    if (!Core::EngineBehaviour::Instance()) return report.dump();
    MobileCameraSystem* touchCamera = nullptr;
    // The pointer only selects the type to look up; whether the lookup succeeds is the answer.
    report["touchCamera"] = Core::EngineBehaviour::TryGet(touchCamera);

    IGridCreateSystem* board = nullptr;
    if (Core::EngineBehaviour::TryGet(board) && board->Grid()) {
        nlohmann::json tiles = nlohmann::json::array();
        for (const auto& entry : board->Grid()->Grid())
            if (entry.second) tiles.push_back(Tile(*entry.second));
        report["tiles"] = tiles;
    }
    ICellPlaceSystem* placement = nullptr;
    if (Core::EngineBehaviour::TryGet(placement)) {
        nlohmann::json slots = nlohmann::json::array();
        for (EmptyCellBehaviour* slot : placement->EmptyCells())
            if (slot && slot->Owner().ActiveInHierarchy())
                slots.push_back(Place(slot->Point(), slot->Owner().Position()));
        report["slots"] = slots;
    }
    ICellPreviewSystem* preview = nullptr;
    // The order matters: the pointer may be used only after TryGet has succeeded, and the cell
    // only once it is known not to be null.
    if (Core::EngineBehaviour::TryGet(preview) && preview->HasPreview() && preview->PreviewCell()) {
        report["preview"] = Tile(*preview->PreviewCell());
    }
    // No strip leaves the key out, while a strip without meshes gives null. With several strips
    // the last one found wins.
    for (PendingCellsBehaviour* strip :
         Runtime::World::Current().FindComponents<PendingCellsBehaviour>())
        report["strip"] = StripArea(*strip);
    IScoreSystem* score = nullptr;
    if (Core::EngineBehaviour::TryGet(score)) report["score"] = score->Score();
    return report.dump();
}

}  // namespace App

// Grows a Classic game's board to `tiles` tiles (App::CompactBoard), for measurements on a
// large board; false, with the reason in the log, when it cannot.
extern "C" EMSCRIPTEN_KEEPALIVE int HexscapeGrowBoard(int tiles) {
    // Catches here so that a standard exception does not leave the C interface; the page sees 1 or
    // 0 instead.
    try {
        App::CompactBoard::Grow(tiles);
        return 1;
    } catch (const std::exception& error) {
        Runtime::Log::Error("Cannot grow the board: {0}", std::string(error.what()));
        return 0;
    }
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* HexscapeProbe() {
    // Static, so the returned pointer outlives the call. The next call replaces the text, so the
    // page has to copy it before asking again.
    static std::string text;
    text = App::WebGameProbe::Report();
    return text.c_str();
}
