// The board camera: the start view, zooming with the far clip and the fog, panning within
// the bounds, the desktop keys and wheel, the touch gestures, pausing, and the bounds kept
// in the saved game.
#include <cmath>
#include <memory>
#include <vector>

#include "Data/GameData.h"
#include "Runtime/Core/Time.h"
#include "Runtime/Platform/Input.h"
#include "Runtime/Rendering/Camera.h"
#include "Runtime/Rendering/RenderSettings.h"
#include "Systems/CameraSystem/MobileCameraSystem.h"
#include "Systems/CameraSystem/MobileTouchInput.h"
#include "Systems/CameraSystem/WindowsButtonInput.h"
#include "Systems/CameraSystem/WindowsCameraSystem.h"
#include "support/SceneTest.h"

using namespace Runtime;

namespace {

// Degrees of downward tilt, shared by the cameras built here and by the expected positions, which
// hold for this tilt only.
constexpr float Pitch = 55;
constexpr float Sqrt3 = 1.7320508f;

// Fills in the bounds and leaves the rest of the game data at its defaults. The camera data has to
// be created first, because the bounds live inside it.
Data::GameData SavedBounds(float minX, float maxX, float minZ, float maxZ) {
    Data::GameData data;
    data.cameraData = std::make_shared<Data::CameraData>();
    Data::ExtremePoints& bounds = data.cameraData->extremePoints;
    bounds.minX = minX, bounds.maxX = maxX, bounds.minZ = minZ, bounds.maxZ = maxZ;
    return data;
}

class CameraSystemTest : public SceneTest {
protected:
    CameraSystemTest() {
        // The fog is global and not part of the world, so each test puts it back to known values
        // before the camera reads it.
        RenderSettings::Reset();  // fog from 22 to 25
        SceneObject& eye = Create("Main Camera");
        camera = &eye.AddComponent<Camera>();
        camera->farClip = 26;
        eye.SetEulerAngles({Pitch, 0, 0});
    }
    // Fog and time scale outlive the scene, and a pause left on would freeze the tests that run
    // afterwards.
    ~CameraSystemTest() override {
        RenderSettings::Reset();
        Time::SetTimeScale(1);
    }

    // The desktop variant; `bounds` stand for a resumed game's (wide ones by default).
    WindowsCameraSystem& Desktop(const Data::GameData& bounds = SavedBounds(-100, 100, -100, 100)) {
        SceneObject& node = Create("WindowsCameraSystem");
        auto& system = node.AddComponent<WindowsCameraSystem>();
        node.AddComponent<WindowsButtonInput>();
        // The saved bounds must arrive before Initialize, which otherwise builds the bounds of a
        // new game from the camera's borders.
        system.OnLoaded(bounds);
        system.Initialize();
        return system;
    }
    MobileCameraSystem& TouchCamera(bool rotate = false) {
        SceneObject& node = Create("MobileCameraSystem");
        auto& system = node.AddComponent<MobileCameraSystem>();
        // The flag is set before the step below, in which the touch input starts.
        node.AddComponent<MobileTouchInput>().rotate = rotate;
        system.OnLoaded(SavedBounds(-100, 100, -100, 100));
        system.Initialize();
        Step();  // the touch input starts
        return system;
    }

    Vector3 Position() const { return camera->Owner().Position(); }
    // Gives the point from which a camera tilted by Pitch looks at (0, 0.5, 0) from the given
    // distance. For 15 the height is 0.819 * 15 + 0.5 = 12.79 and z is -0.574 * 15 = -8.60.
    Vector3 StartView(float distance = 15) const {
        const float p = glm::radians(Pitch);
        return {0, std::sin(p) * distance + 0.5f, -std::cos(p) * distance};
    }
    // One frame with these touches.
    void Fingers(std::vector<Touch> touches) {
        // The list replaces the touches of the frame before, so a finger left out has been lifted
        // and an empty list lifts them all.
        Input::SetTouches(std::move(touches));
        Step();
    }

    Camera* camera = nullptr;
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(CameraSystemTest, StartsAtTheStartViewWithBoundsWidenedByItsBorders) {
    SceneObject& node = Create("WindowsCameraSystem");
    auto& system = node.AddComponent<WindowsCameraSystem>();
    node.AddComponent<WindowsButtonInput>();
    // There is no OnLoaded call here, as in a new game, so the bounds come from the borders alone:
    // 4.5 to either side and 5 * Sqrt3, about 8.66, to the front and back.
    system.Initialize();
    ExpectNear(Position(), StartView());
    EXPECT_EQ(system.CameraDistance(), 15);
    const Data::ExtremePoints* bounds = system.ExtremePoints();
    ASSERT_NE(bounds, nullptr);
    EXPECT_FLOAT_EQ(bounds->minX, -4.5f);
    EXPECT_FLOAT_EQ(bounds->maxX, 4.5f);
    EXPECT_FLOAT_EQ(bounds->minZ, -5 * Sqrt3);
    EXPECT_FLOAT_EQ(bounds->maxZ, 5 * Sqrt3);
}

TEST_F(CameraSystemTest, ZoomClampsTheDistanceWhileClipAndFogFollowTheRatio) {
    struct Case {
        float startDistance, clip, fogStart, fogEnd, ratio;
        float distance, clipAfter, fogStartAfter, fogEndAfter;
    };
    // A positive ratio zooms in, and each value is clamped on its own. In the first case 15 - 12 =
    // 3 is raised to 5, while the clip goes from 36 to 24 in full. In the second the clip would
    // reach 14 and stops at 16, and the fog would start at 10 and stops at 12. In the last the
    // distance gains only 1 before its limit of 25, yet clip and fog still move by the whole 3.
    const Case cases[] = {
        // In from 15 by 12 stops at 5; clip and fog move by 12 within their limits.
        {15, 36, 30, 33, 12, 5, 24, 18, 21},
        // From the start values they all reach their near limits together.
        {15, 26, 22, 25, 12, 5, 16, 12, 15},
        // Out from 24 by 3 ends at 25.
        {24, 26, 22, 25, -3, 25, 29, 25, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startDistance + c.ratio);
        // Removes the fixture's camera as well, so the member must be pointed at the new one
        // before Position is used.
        World::Reset();
        SceneObject& eye = Create("Main Camera");
        camera = &eye.AddComponent<Camera>();
        camera->farClip = c.clip;
        eye.SetEulerAngles({Pitch, 0, 0});
        RenderSettings::SetFogDistances(c.fogStart, c.fogEnd);
        SceneObject& node = Create("WindowsCameraSystem");
        auto& system = node.AddComponent<WindowsCameraSystem>();
        node.AddComponent<WindowsButtonInput>();
        // Read during Initialize, so it has to be set before that call.
        system.startCameraDistance = c.startDistance;
        system.Initialize();
        const Vector3 before = Position();
        system.ZoomCamera(c.ratio);
        EXPECT_FLOAT_EQ(system.CameraDistance(), c.distance);
        EXPECT_FLOAT_EQ(camera->farClip, c.clipAfter);
        EXPECT_FLOAT_EQ(RenderSettings::FogStartDistance(), c.fogStartAfter);
        EXPECT_FLOAT_EQ(RenderSettings::FogEndDistance(), c.fogEndAfter);
        ExpectNear(Position(), StartView(c.distance));
        // With the end point checked above, this confirms that the camera travelled exactly as far
        // as its distance changed: 10 units in the first case, although the ratio was 12.
        EXPECT_NEAR(glm::distance(Position(), before), std::abs(c.distance - c.startDistance),
                    1e-4f)
            << "along the viewing line";
    }
}

TEST_F(CameraSystemTest, PanningIsCutAtTheBoundsAxisByAxis) {
    // The uneven limits tell the two axes and their directions apart.
    auto& system = Desktop(SavedBounds(-2, 4.5f, -3, 3));
    const Vector3 start = Position();
    system.MoveCamera({1, 0, -1});
    ExpectNear(Position() - start, {1, 0, -1});  // inside the bounds: exactly the move
    EXPECT_FLOAT_EQ(system.OffsetZ(), 1) << "the offset grows towards the south";

    // Offset x would be 1 + 5 = 6 and is cut to 4.5. Offset z runs against world z, so it would be
    // 1 - 10 = -9 and is cut to -3, which is 3 units north of the start. A cut on one axis leaves
    // the other alone.
    system.MoveCamera({5, 0, 10});  // x stops at 4.5, z at -3
    ExpectNear(Position() - start, {4.5f, 0, 3});
    EXPECT_FLOAT_EQ(system.OffsetX(), 4.5f);
    EXPECT_FLOAT_EQ(system.OffsetZ(), -3);
    system.MoveCamera({1, 0, 1});
    ExpectNear(Position() - start, {4.5f, 0, 3});  // nothing beyond the edge
}

TEST_F(CameraSystemTest, ASwitchedOffCameraNeitherPansNorZooms) {
    auto& system = Desktop();
    system.Disable();
    const Vector3 start = Position();
    system.MoveCamera({1, 0, 1});
    system.ZoomCamera(3);
    ExpectNear(Position(), start);
    EXPECT_EQ(system.CameraDistance(), 15);
    system.Enable();
    // Ending at 12 rather than 9 shows that the zoom asked for while the camera was off was
    // dropped, not stored for later.
    system.ZoomCamera(3);
    EXPECT_EQ(system.CameraDistance(), 12);
}

TEST_F(CameraSystemTest, KeysPanFiveUnitsASecondAndTenWithShift) {
    Desktop();
    struct Case {
        std::vector<Key> keys;
        Vector3 second;  // the pan after one second
    };
    // Two keys at once still pan 5 units in total, so each axis gets 5 / 1.414, about 3.54.
    const float diagonal = 5 / std::sqrt(2.0f);
    const Case cases[] = {
        {{Key::D}, {5, 0, 0}},
        {{Key::Left}, {-5, 0, 0}},
        {{Key::W}, {0, 0, 5}},
        {{Key::Down, Key::A}, {-diagonal, 0, -diagonal}},
        {{Key::Right, Key::LeftShift}, {10, 0, 0}},
        {{Key::A, Key::D}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Pans add up from case to case, so each one is measured from where the last one ended.
        // The default bounds of 100 are wide enough not to cut any of them.
        const Vector3 start = Position();
        for (Key key : c.keys) Input::SetKey(key, true);
        // Sixty steps make one second of game time.
        Step(60);
        for (Key key : c.keys) Input::SetKey(key, false);
        // One frame with the keys released keeps them from reaching into the next case, and it
        // must not move the camera either.
        Step();
        SCOPED_TRACE(c.second.x);
        ExpectNear(Position() - start, c.second);
    }
}

TEST_F(CameraSystemTest, TheWheelZoomsOneStepAFrameAlsoWhilePausedWhenKeysMoveNothing) {
    auto& system = Desktop();
    Input::AddScroll(2);
    Step();
    EXPECT_FLOAT_EQ(system.CameraDistance(), 14.5f) << "one step of 0.5, whatever the amount";
    Step();
    EXPECT_FLOAT_EQ(system.CameraDistance(), 14.5f) << "the wheel lasts one frame";

    // With time standing still, panning stops because it is scaled by the time step, while the
    // wheel moves by a fixed 0.5 a frame: 14.5 goes back to 15.
    Time::SetTimeScale(0);
    const Vector3 start = Position();
    Input::SetKey(Key::D, true);
    Step(30);
    Input::SetKey(Key::D, false);
    EXPECT_NEAR(Position().x, start.x, 1e-6f) << "a time step of 0 pans nothing";
    Input::AddScroll(-1);
    Step();
    EXPECT_FLOAT_EQ(system.CameraDistance(), 15);
}

TEST_F(CameraSystemTest, OneFingerPansSoTheBoardFollowsIt) {
    TouchCamera();
    const Vector3 start = Position();
    Fingers({{0, {200, 200}, {0, 0}, TouchPhase::Began}});
    Fingers({{0, {160, 200}, {-40, 0}, TouchPhase::Moved}});
    Fingers({{0, {160, 210}, {0, 10}, TouchPhase::Moved}});
    // A finger that rests has no movement of its own, so this frame must add nothing to the total.
    Fingers({{0, {160, 210}, {0, 0}, TouchPhase::Stationary}});
    Fingers({});
    // 0.125 world units per pixel, against the finger: right for a finger going left,
    // south for a finger going up.
    ExpectNear(Position() - start, {5, 0, -1.25f});
}

TEST_F(CameraSystemTest, AZoomScaleOfZeroStopsPanningInsteadOfLosingTheCamera) {
    TouchCamera().zoomScale = 0;
    const Vector3 start = Position();
    Fingers({{0, {200, 200}, {0, 0}, TouchPhase::Began}});
    Fingers({{0, {160, 200}, {-40, 0}, TouchPhase::Moved}});
    // Also guards against a position that is no longer a number, since such a value fails the
    // comparison.
    ExpectNear(Position(), start);
}

TEST_F(CameraSystemTest, AfterAPinchOneFingerPansOnlyOnceEveryFingerWasLifted) {
    auto& system = TouchCamera();
    Fingers({{0, {100, 300}, {0, 0}, TouchPhase::Began}});
    Fingers(
        {{0, {90, 300}, {-10, 0}, TouchPhase::Moved}, {1, {700, 300}, {0, 0}, TouchPhase::Began}});
    // Spreading the fingers zooms in.
    Fingers(
        {{0, {60, 300}, {-30, 0}, TouchPhase::Moved}, {1, {740, 300}, {40, 0}, TouchPhase::Moved}});
    // The spread grows from 700 - 90 = 610 pixels to 740 - 60 = 680. The test asks for the
    // direction of the zoom and leaves its amount open.
    EXPECT_LT(system.CameraDistance(), 15);
    const Vector3 afterPinch = Position();
    // Finger 1 lifted: finger 0 goes on alone, and pans nothing.
    Fingers({{0, {20, 300}, {-40, 0}, TouchPhase::Moved}});
    // A second frame with the lone finger shows that the block lasts beyond the frame in which the
    // other finger went up.
    Fingers({{0, {0, 300}, {-20, 0}, TouchPhase::Moved}});
    ExpectNear(Position(), afterPinch);
    Fingers({});
    Fingers({{0, {100, 300}, {0, 0}, TouchPhase::Began}});
    Fingers({{0, {92, 300}, {-8, 0}, TouchPhase::Moved}});
    // 8 pixels to the left at 0.125 units each move the camera 1 to the right. The scale is the
    // same as before the pinch, although the camera is now nearer.
    ExpectNear(Position() - afterPinch, {1, 0, 0});
}

TEST_F(CameraSystemTest, ATwistTurnsTheCameraOnlyWhenRotateIsOn) {
    for (const bool rotate : {false, true}) {
        SCOPED_TRACE(rotate);
        // Each setting of the flag starts from an unturned camera in an empty world, so a turn
        // from one pass cannot show in the next.
        World::Reset();
        SceneObject& eye = Create("Main Camera");
        camera = &eye.AddComponent<Camera>();
        eye.SetEulerAngles({Pitch, 0, 0});
        auto& system = TouchCamera(rotate);
        const Quaternion before = eye.Rotation();
        // Both fingers turn a quarter about their midpoint: the spread stays the same.
        Fingers({{0, {540, 360}, {0, 0}, TouchPhase::Began},
                 {1, {740, 360}, {0, 0}, TouchPhase::Began}});
        // Both fingers are 100 pixels from (640, 360) before and after, so neither the spread nor
        // the midpoint changes and what is left is the twist.
        Fingers({{0, {640, 260}, {100, -100}, TouchPhase::Moved},
                 {1, {640, 460}, {-100, 100}, TouchPhase::Moved}});
        // The angle of the rotation that leads from the old orientation to the new one, whatever
        // its axis; the pitch check below then rules out a tilt.
        const float turned = glm::degrees(glm::angle(eye.Rotation() * glm::inverse(before)));
        if (rotate)
            EXPECT_GT(turned, 10);
        else
            EXPECT_NEAR(turned, 0, 1e-3f);
        EXPECT_NEAR(eye.EulerAngles().x, Pitch, 1e-3f) << "the pitch stays";
        (void)system;
    }
}

TEST_F(CameraSystemTest, TouchesDoNothingWhilePaused) {
    auto& system = TouchCamera();
    Time::SetTimeScale(0);
    const Vector3 start = Position();
    Fingers({{0, {200, 200}, {0, 0}, TouchPhase::Began}});
    Fingers({{0, {100, 200}, {-100, 0}, TouchPhase::Moved}});
    // A drag and then a pinch are tried, as they take different paths: one must leave the position
    // alone, the other the distance too.
    Fingers(
        {{0, {100, 200}, {0, 0}, TouchPhase::Moved}, {1, {700, 200}, {0, 0}, TouchPhase::Began}});
    Fingers(
        {{0, {50, 200}, {-50, 0}, TouchPhase::Moved}, {1, {750, 200}, {50, 0}, TouchPhase::Moved}});
    ExpectNear(Position(), start);
    EXPECT_EQ(system.CameraDistance(), 15);
    Fingers({{0, {50, 200}, {0, 0}, TouchPhase::Stationary}});
    // Resumed with the finger still down and moving: the drag starts where it is, no jump.
    Time::SetTimeScale(1);
    Fingers({});
    Fingers({{0, {50, 200}, {0, 0}, TouchPhase::Began}});
    Time::SetTimeScale(0);
    // These 40 pixels fall within the pause. Were they made up for after resuming, the camera
    // would jump by 5 units.
    Fingers({{0, {10, 200}, {-40, 0}, TouchPhase::Moved}});
    Time::SetTimeScale(1);
    // The first move after the pause only takes up the drag again. The next one pans 8 * 0.125 = 1
    // unit, so the total is 1 and not the 2 that both moves would give.
    Fingers({{0, {2, 200}, {-8, 0}, TouchPhase::Moved}});
    Fingers({{0, {-6, 200}, {-8, 0}, TouchPhase::Moved}});
    ExpectNear(Position() - start, {1, 0, 0});
}

TEST_F(CameraSystemTest, TheSavedGameKeepsTheBoundsAndAResumedGameStartsFromTheStartView) {
    auto& played = Desktop(SavedBounds(-7.5f, 12, -3, 20));
    // Pan and zoom put the camera away from its start view, so the checks after resuming can tell
    // that neither is restored from the saved game.
    played.MoveCamera({3, 0, -2});
    played.ZoomCamera(4);
    Data::GameData saved;
    played.OnSaving(saved);
    ASSERT_NE(saved.cameraData, nullptr);
    EXPECT_FLOAT_EQ(saved.cameraData->extremePoints.maxX, 12);
    EXPECT_FLOAT_EQ(saved.cameraData->extremePoints.maxZ, 20);

    // The saved data holds the bounds by itself, so it can be used after the played camera is gone
    // with its world.
    World::Reset();
    SceneObject& eye = Create("Main Camera");
    camera = &eye.AddComponent<Camera>();
    eye.SetEulerAngles({Pitch, 0, 0});
    // Both distances lie beyond their far limits, so resuming has to bring them back to 32 and 35
    // even though nothing was zoomed.
    RenderSettings::SetFogDistances(40, 50);
    auto& resumed = Desktop(saved);
    ExpectNear(Position(), StartView());
    EXPECT_EQ(resumed.OffsetX(), 0);
    ASSERT_NE(resumed.ExtremePoints(), nullptr);
    // Adding the borders once more would give -7.5 - 4.5 = -12, and the board's bounds would grow
    // with every save and load.
    EXPECT_FLOAT_EQ(resumed.ExtremePoints()->minX, -7.5f) << "no borders added again";
    EXPECT_FLOAT_EQ(resumed.ExtremePoints()->maxZ, 20);
    EXPECT_FLOAT_EQ(RenderSettings::FogStartDistance(), 32) << "the fog clamp is applied";
    EXPECT_FLOAT_EQ(RenderSettings::FogEndDistance(), 35);
}

}  // namespace
