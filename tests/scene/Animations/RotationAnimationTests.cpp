/*
 * Steps objects with a RotationAnimation for a known number of frames and compares their rotation
 * with the angle that speed and time give. One test turns the component's own object, the other a
 * separate target, whose owner must stay still.
 */
#include <gtest/gtest.h>

#include "Animations/RotationAnimation.h"
#include "support/SceneTest.h"

using namespace Runtime;

class RotationAnimationTest : public SceneTest {};

TEST_F(RotationAnimationTest, TurnsAQuarterPerSecondAboutTheLocalVerticalAndStandsStillWhenPaused) {
    SceneObject& tilted = Create("Tilted");
    tilted.SetLocalEulerAngles({0, 0, 30});
    auto& spin = tilted.AddComponent<RotationAnimation>();
    spin.SetAnimationSpeed(90);
    spin.direction = {0, 1, 0};

    Step(60);
    // The tilt stands on the left and the turn on the right, which makes the turn local; 60 frames
    // at 90 degrees a second give 90.
    const Quaternion expected = EulerToQuaternion({0, 0, 30}) * EulerToQuaternion({0, 90, 0});
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::fabs(glm::dot(tilted.LocalRotation(), expected)), 1.0f, 1e-4f);
    // The local vertical stays where it was: the turn is about the object's own axis.
    const Vector3 up = tilted.Up();
    const Vector3 expectedUp = EulerToQuaternion({0, 0, 30}) * Vector3(0, 1, 0);
    EXPECT_NEAR(glm::length(up - expectedUp), 0, 1e-4f);

    Time::SetTimeScale(0);
    const Quaternion paused = tilted.LocalRotation();
    Step(30);
    EXPECT_EQ(tilted.LocalRotation(), paused);
}

TEST_F(RotationAnimationTest, TurnsItsTargetAndKeepsTheSpeedAboveTheMinimum) {
    SceneObject& owner = Create("Owner");
    SceneObject& wheel = Create("Wheel");
    auto& spin = owner.AddComponent<RotationAnimation>();
    spin.target = &wheel;
    spin.SetAnimationSpeed(0);
    EXPECT_FLOAT_EQ(spin.AnimationSpeed(), RotationAnimation::MinimumSpeed);
    spin.SetAnimationSpeed(45);

    Step(60);
    // No direction was set here, and the turn appears about x.
    EXPECT_NEAR(wheel.LocalEulerAngles().x, 45, 0.05f);
    EXPECT_EQ(owner.LocalRotation(), Quaternion(1, 0, 0, 0));

    SceneObject::DestroyImmediate(&wheel);
    Step(2);  // a destroyed target is left alone
    EXPECT_EQ(owner.LocalRotation(), Quaternion(1, 0, 0, 0));
}
