/*
 * Keeps the board view as a distance and two offsets, places the camera from them once and
 * afterwards shifts it by differences. Initialize needs the distance and the camera before
 * PlaceCamera, and the bounds before it scans the board. If OnLoaded has run earlier, its bounds
 * are used in place of new ones. Zooming and panning do nothing while the owner object is
 * inactive.
 */
#include "Systems/CameraSystem/CameraInputSystem.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Data/GameData.h"
#include "Entities/Grid/GridBehaviour.h"
#include "Runtime/Core/Errors.h"
#include "Runtime/Rendering/RenderSettings.h"
#include "Runtime/Scene/SceneObject.h"

namespace {

// Fog ranges: both are as wide as the zoom's, so they reach their ends together with it.
constexpr float FogStartMin = 12, FogStartMax = 32;
constexpr float FogEndMin = 15, FogEndMax = 35;

// A clamp that stays defined for bounds read from a damaged file (low above high).
float Clamp(float value, float low, float high) { return std::min(std::max(value, low), high); }

}  // namespace

void CameraInputSystem::Initialize() {
    cameraDistance = startCameraDistance;
    // Bounds that exist already are kept as they are: neither the margins nor the board scan below
    // is applied to them.
    const bool freshBounds = !extremePoints;
    if (freshBounds) {
        extremePoints.emplace();
        extremePoints->SetAdditionalBoundary(addHorizontalBorder, addVerticalBorder);
    }
    if (!mainCamera) mainCamera = Runtime::Camera::Main();
    PlaceCamera();
    WatchBoard();
    // New bounds also cover a board that was rebuilt without saved camera data.
    if (freshBounds && watchedBoard)
        for (const auto& [point, cell] : watchedBoard->Grid())
            extremePoints->CalculateExtremePoints(point);
}

void CameraInputSystem::OnDestroyed() {
    // The subscribed callback captures a bare this, so it must be removed before the system goes
    // away.
    if (GridBehaviour* board = watchedBoard.Get()) board->OnCellAdded.Unsubscribe(boardWatch);
    watchedBoard = nullptr;
}

void CameraInputSystem::WatchBoard() {
    GridBehaviour* board = gridCreateSystem ? gridCreateSystem->Grid() : nullptr;
    if (!board) return;
    watchedBoard = board;
    boardWatch = board->OnCellAdded.Subscribe([this](CellBehaviour* cell) {
        if (cell && extremePoints) extremePoints->CalculateExtremePoints(cell->Point());
    });
}

Runtime::Camera& CameraInputSystem::Camera() const {
    Runtime::Camera* camera = mainCamera.Get();
    if (!camera) throw Runtime::EmptyReferenceError(ToString() + " has no camera to drive");
    return *camera;
}

float CameraInputSystem::Pitch() const { return Camera().Owner().EulerAngles().x; }

// Puts the camera above and behind its focus. With a pitch of 45 degrees, distance 15, extra
// height 0.5 and zero offsets, y is about 10.61 + 0.5 = 11.11 and z about -10.61.
void CameraInputSystem::PlaceCamera() {
    const float pitch = glm::radians(Pitch());
    Camera().Owner().SetPosition({offsetX, std::sin(pitch) * cameraDistance + additionalYStartRatio,
                                  -std::cos(pitch) * cameraDistance + offsetZ});
}

void CameraInputSystem::ZoomCamera(float ratio) {
    if (!Active()) return;
    Runtime::Camera& camera = Camera();
    // The node moves by the change left after clamping, not by the ratio. At distance 6 with
    // zoomIn 5, a ratio of 3 gives distance 5 and a change of -1, so the camera advances one unit
    // and stops at the limit.
    const float distance = Clamp(cameraDistance - ratio, zoomIn, zoomOut);
    const float change = distance - cameraDistance;
    cameraDistance = distance;
    // The far clip and the fog follow the asked change, each within its own range.
    camera.farClip = Clamp(camera.farClip - ratio, minClip, maxClip);
    const float pitch = glm::radians(Pitch());
    Runtime::SceneObject& node = camera.Owner();
    node.SetPosition(node.Position() +
                     Runtime::Vector3(0, std::sin(pitch) * change, -std::cos(pitch) * change));
    MoveFog(ratio);
}

void CameraInputSystem::MoveCamera(const Runtime::Vector3& pos) {
    if (!Active() || !extremePoints) return;
    const float newX = Clamp(offsetX + pos.x, extremePoints->minX, extremePoints->maxX);
    const float newZ = Clamp(offsetZ - pos.z, extremePoints->minZ, extremePoints->maxZ);
    Runtime::SceneObject& node = Camera().Owner();
    // Uses the old offsets, so they are updated only afterwards. With offsetX 4, maxX 5 and pos.x
    // 3, newX is 5 and the camera moves 1 along x.
    node.SetPosition(node.Position() + Runtime::Vector3(newX - offsetX, 0, offsetZ - newZ));
    offsetX = newX;
    offsetZ = newZ;
}

void CameraInputSystem::MoveFog(float ratio) {
    Runtime::RenderSettings::SetFogDistances(
        Clamp(Runtime::RenderSettings::FogStartDistance() - ratio, FogStartMin, FogStartMax),
        Clamp(Runtime::RenderSettings::FogEndDistance() - ratio, FogEndMin, FogEndMax));
}

// Looks at the whole hierarchy, so an inactive parent also stops the camera, and Enable alone does
// not resume it then.
bool CameraInputSystem::Active() const { return Owner().ActiveInHierarchy(); }

void CameraInputSystem::Enable() { Owner().SetActive(true); }

void CameraInputSystem::Disable() { Owner().SetActive(false); }

void CameraInputSystem::OnSaving(Data::GameData& gameData) {
    // Without bounds the saved game's camera data is left untouched.
    if (!extremePoints) return;
    gameData.cameraData = std::make_shared<Data::CameraData>(cameraSerializer.Serialize(*this));
}

void CameraInputSystem::OnLoaded(const Data::GameData& gameData) {
    if (!gameData.cameraData) return;
    extremePoints = gameData.cameraData->extremePoints;
    // A change of 0 only pulls the scene's current fog distances into their ranges.
    MoveFog(0);
}
