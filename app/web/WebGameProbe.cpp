#include "WebGameProbe.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>

#include "CompactBoard.h"
#include "Core/EngineBehaviour.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Cell/EmptyCellBehaviour.h"
#include "Entities/Grid/GridBehaviour.h"
#include "PointerDriver.h"
#include "Runtime/Core/Log.h"
#include "Runtime/Core/Time.h"
#include "Runtime/Platform/Screen.h"
#include "Runtime/Rendering/Camera.h"
#include "Runtime/Scene/World.h"
#include "Runtime/UI/Button.h"
#include "Runtime/UI/InterfaceRect.h"
#include "Systems/CameraSystem/MobileCameraSystem.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Systems/CellPreviewSystem/ICellPreviewSystem.h"
#include "Systems/GridCreateSystem/IGridCreateSystem.h"
#include "Systems/ScoreSystem/IScoreSystem.h"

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

}  // namespace

void WebGameProbe::FrameTook(double milliseconds) {
    recentFrames[nextFrame] = milliseconds;
    nextFrame = (nextFrame + 1) % recentFrames.size();
}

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
    if (const Runtime::Camera* camera = Runtime::Camera::Main()) {
        const Runtime::Vector3 position = camera->Owner().Position();
        report["camera"] = {position.x, position.y, position.z};
    }
    // The buttons a tap can press now, by name, at their centres (the menu's mode cards).
    nlohmann::json buttons = nlohmann::json::array();
    for (Runtime::Button* button : Runtime::World::Current().FindComponents<Runtime::Button>()) {
        const auto* rect = button->Owner().GetComponent<Runtime::InterfaceRect>();
        if (!rect || !button->IsInteractable() || !button->Owner().ActiveInHierarchy()) continue;
        const Runtime::ScreenRect area = rect->Rect();
        buttons.push_back({{"name", button->Owner().Name()},
                           {"screenX", area.x + area.width * 0.5f},
                           {"screenY", area.y + area.height * 0.5f}});
    }
    report["buttons"] = buttons;
    if (!Core::EngineBehaviour::Instance()) return report.dump();
    MobileCameraSystem* touchCamera = nullptr;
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
    if (Core::EngineBehaviour::TryGet(preview) && preview->HasPreview() && preview->PreviewCell()) {
        report["preview"] = Tile(*preview->PreviewCell());
    }
    IScoreSystem* score = nullptr;
    if (Core::EngineBehaviour::TryGet(score)) report["score"] = score->Score();
    return report.dump();
}

}  // namespace App

// Grows a Classic game's board to `tiles` tiles (App::CompactBoard), for measurements on a
// large board; false, with the reason in the log, when it cannot.
extern "C" EMSCRIPTEN_KEEPALIVE int HexscapeGrowBoard(int tiles) {
    try {
        App::CompactBoard::Grow(tiles);
        return 1;
    } catch (const std::exception& error) {
        Runtime::Log::Error("Cannot grow the board: {0}", std::string(error.what()));
        return 0;
    }
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* HexscapeProbe() {
    static std::string text;
    text = App::WebGameProbe::Report();
    return text.c_str();
}
