// The OpenGL renderer of the window (OpenGL 3.3 core, in the part GLES 3.0 / WebGL2 shares):
// draws the main camera's view of the world's renderers with one directional light, soft
// ambient, the scene's linear fog and the camera's far clip; static renderers settle into
// chunks that are culled and drawn instanced, moving ones are culled and batched every
// frame; then particles, the camera's screen effect, outlines and the added passes (the
// interface), in that order. Capture() draws the frame again and writes it as a PNG.
//   auto renderer = std::make_unique<GlRenderer>(window);
//   renderer->AddPass(std::make_unique<GlInterfacePass>());
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Runtime/Platform/Renderer.h"
#include "Runtime/Rendering/Camera.h"
#include "Runtime/Rendering/MeshRenderer.h"
#include "Runtime/Scene/EnabledList.h"
#include "glfw_gl/Frustum.h"
#include "glfw_gl/GlFrameBuffer.h"
#include "glfw_gl/GlMeshes.h"
#include "glfw_gl/GlProgram.h"
#include "glfw_gl/GlTextures.h"
#include "glfw_gl/InstanceBatches.h"
#include "glfw_gl/RenderPass.h"
#include "glfw_gl/StaticChunks.h"

namespace Backends {

class GlfwWindow;

// What the last frame drew, for tests and benchmarks.
struct FrameStats {
    int drawCalls = 0;
    std::size_t instances = 0;
    std::size_t triangles = 0;
    std::size_t staticRenderers = 0;
    std::size_t movingRenderers = 0;
};

class GlRenderer : public Runtime::Renderer,
                   private Runtime::EnabledList<Runtime::MeshRenderer>::Observer {
public:
    // Frames a static renderer must keep still before it joins the static chunks, so that a
    // tile's last settling motion is still drawn.
    static constexpr int SettleFrames = 30;

    explicit GlRenderer(GlfwWindow& window);
    ~GlRenderer() override;

    void Render() override;
    void AddPass(std::unique_ptr<RenderPass> pass) { passes.push_back(std::move(pass)); }

    // Draws the current frame once more and writes what the window shows to `path` as a PNG.
    // False (with `error` set) when the file cannot be written.
    bool Capture(const std::string& path, std::string& error);
    // The pixels of the last frame drawn by Capture, rows from the top, RGB.
    const std::vector<unsigned char>& CapturedPixels() const { return captured; }

    // Waits until the GPU has finished every frame asked for.
    static void Finish();
    const FrameStats& Stats() const { return stats; }

private:
    struct Moving {
        Runtime::MeshRenderer* renderer;
        Runtime::Matrix4 last{0};
        int stillFrames = 0;
    };
    struct Uniforms;
    struct OutlineDraw {
        const std::shared_ptr<const Runtime::Mesh>* mesh;
        Runtime::Color color;
    };

    void OnAdded(Runtime::MeshRenderer& renderer) override;
    void OnRemoved(Runtime::MeshRenderer& renderer) override;
    void RemoveMoving(std::size_t index);

    void DrawFrame();
    // Draws what `view` (the camera's view as far as anything can be seen) holds.
    void DrawScene(const Runtime::Camera& camera, const Runtime::Matrix4& viewProjection,
                   const Frustum& view);
    void CollectMoving(const Frustum& view);
    void DrawParticles(const Runtime::Camera& camera, const Runtime::Matrix4& viewProjection);
    void DrawScreenEffect(const Runtime::Camera& camera, const Runtime::Material* material);
    void DrawOutlines(const Runtime::Matrix4& viewProjection);
    void SetFog(GLint enabled, GLint color, GLint range) const;
    void FullScreen(GLuint program, GLuint texture);

    GlfwWindow& window;
    GlMeshes meshes;
    GlTextures textures;
    std::unique_ptr<Uniforms> uniforms;
    GLuint instanceBuffer = 0, particleBuffer = 0, quadBuffer = 0;
    GLuint particleArray = 0, emptyArray = 0;
    GlFrameBuffer sceneFrame{true};
    GlFrameBuffer outlineMask{false};

    StaticChunks staticChunks;
    std::vector<Moving> moving;
    std::unordered_map<const Runtime::MeshRenderer*, std::size_t> movingIndex;
    InstanceBatches batches;
    std::shared_ptr<Runtime::Material> defaultMaterial;
    std::vector<float> particleData;
    std::vector<Runtime::Matrix4> outlineMatrices;
    std::vector<OutlineDraw> outlineDraws;
    std::vector<Runtime::SceneObject*> walk;

    std::vector<std::unique_ptr<RenderPass>> passes;
    std::optional<std::string> capturePath;
    std::vector<unsigned char> captured;
    FrameStats stats;
    std::uint64_t framesDrawn = 0;
};

}  // namespace Backends
