// The board camera's system, base of the touch and the desktop variants. It places the
// camera at its start view, zooms it along its viewing line (the far clip and the scene's
// fog follow) and pans it parallel to the board within the landscape's running bounds,
// which every tile added to the board widens. It keeps the bounds in the saved game; a
// resumed game starts from the start view with the saved bounds. Register it after the
// board's creating system.
//   cameraSystem.MoveCamera({1, 0, 0});   // one unit east, unless a bound is in the way
#pragma once

#include <cstdint>
#include <optional>

#include "Core/Dependency.h"
#include "Core/System.h"
#include "Data/ExtremePoints.h"
#include "Runtime/Core/Event.h"
#include "Runtime/Rendering/Camera.h"
#include "Runtime/Scene/Object.h"
#include "Services/ISessionSystemListener.h"
#include "Systems/CameraSystem/CameraSerializer.h"
#include "Systems/CameraSystem/ICameraInputSystem.h"
#include "Systems/GridCreateSystem/IGridCreateSystem.h"

class GridBehaviour;

class CameraInputSystem : public Core::System,
                          public ICameraInputSystem,
                          public ISessionSystemListener {
public:
    // Authored.
    Runtime::Ref<Runtime::Camera> mainCamera;  // the scene's main camera when not set
    float startCameraDistance = 15;            // at least 1
    float additionalYStartRatio = 0.5f;        // 0 to 5: extra height of the start view
    float zoomIn = 5;                          // 1 to 10: the closest distance
    float zoomOut = 25;                        // 10 to 30: the farthest distance
    float minClip = 16;                        // the range of the far clipping distance
    float maxClip = 36;
    std::int32_t addHorizontalBorder = 3;  // 0 to 10: margin of the bounds, in cells
    std::int32_t addVerticalBorder = 5;    // 0 to 20

    void Initialize() override;
    void OnDestroyed() override;

    const Data::ExtremePoints* ExtremePoints() const override {
        return extremePoints ? &*extremePoints : nullptr;
    }
    float CameraDistance() const override { return cameraDistance; }
    float OffsetX() const override { return offsetX; }
    float OffsetZ() const override { return offsetZ; }
    void ZoomCamera(float ratio) override;
    void MoveCamera(const Runtime::Vector3& pos) override;
    void Enable() override;
    void Disable() override;

    void OnSaving(Data::GameData& gameData) override;
    void OnLoaded(const Data::GameData& gameData) override;

protected:
    // The camera to drive; an EmptyReferenceError when there is none.
    Runtime::Camera& Camera() const;

private:
    // The camera's pitch: its turn about x, in degrees.
    float Pitch() const;
    void PlaceCamera();
    void WatchBoard();
    // Moves the scene's fog distances by -ratio within their ranges.
    static void MoveFog(float ratio);
    bool Active() const;

    Core::Dependency<IGridCreateSystem> gridCreateSystem{this};
    CameraSerializer cameraSerializer;
    std::optional<Data::ExtremePoints> extremePoints;
    float cameraDistance = 0;
    float offsetX = 0;
    float offsetZ = 0;
    Runtime::Ref<GridBehaviour> watchedBoard;
    Runtime::SubscriptionHandle boardWatch = 0;
};
