/*
 * Checks that the component adds its depth flag to the camera's existing flags, and logs an error
 * without a camera.
 */
#include "Runtime/Rendering/Camera.h"
#include "Utils/CameraDepth.h"
#include "support/SceneTest.h"

using namespace Runtime;

TEST_F(SceneTest, CameraDepthAddsTheDepthTextureToWhatTheCameraAlreadyAsks) {
    SceneObject& eye = Create("Camera");
    auto& camera = eye.AddComponent<Camera>();
    // Set before the component is added, because the flag is merged during AddComponent().
    camera.depthTextureMode = DepthTextureDepthNormals;
    auto& depth = eye.AddComponent<Utils::CameraDepth>();
    EXPECT_EQ(depth.TargetCamera(), &camera);
    EXPECT_EQ(camera.depthTextureMode, DepthTextureDepth | DepthTextureDepthNormals);

    Create("Lens").AddComponent<Utils::CameraDepth>();
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"Lens (CameraDepth) needs a Camera on its object"});
}
