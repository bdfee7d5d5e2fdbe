/*
 * Draws a frame from the current world: instanced meshes, then particles, an optional full-screen
 * effect, outlines, and last the added passes over it all. Mesh renderers arrive through OnAdded
 * and sit in the moving list, where their matrix is read each frame; static ones that hold still
 * long enough pass to the static chunks. Both sources feed the same batches, whose matrices share
 * one instance buffer that the outlines later refill. The steps hand GL state on to one another,
 * so their order in DrawFrame matters.
 */
#include "glfw_gl/GlRenderer.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "Runtime/Core/Time.h"
#include "Runtime/Rendering/Light.h"
#include "Runtime/Rendering/Outline.h"
#include "Runtime/Rendering/ParticleEffect.h"
#include "Runtime/Rendering/RenderSettings.h"
#include "Runtime/Rendering/ScreenEffect.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/Scene/World.h"
#include "glfw_gl/Frustum.h"
#include "glfw_gl/GlShaderSources.h"
#include "glfw_gl/GlfwWindow.h"

namespace Backends {
namespace {

using Runtime::Matrix4;
using Runtime::Vector3;

// Floats per particle: position, size, colour.
constexpr std::size_t ParticleFloats = 8;
// Frames between sweeps of the GPU copies of meshes and textures that are gone.
constexpr std::uint64_t CollectEvery = 600;

// The light of a scene without one: warm, from the upper left of the view.
const Vector3 DefaultLightDirection = glm::normalize(Vector3(0.55f, -0.75f, -0.35f));
const Vector3 DefaultLightColor{0.78f, 0.72f, 0.62f};

// Turns a material's shader name into the u_kind number of the scene program, so the two must
// agree on the numbers. A name not listed here is drawn as kind 0.
int SurfaceKind(const std::string& shader) {
    if (shader == "Water") return 1;
    if (shader == "Grass") return 2;
    if (shader == "Unlit") return 3;
    return 0;
}

// One static ancestor is enough: the walk starts at the object itself and climbs to the root.
bool StaticInHierarchy(const Runtime::SceneObject& object) {
    for (const Runtime::SceneObject* node = &object; node; node = node->Parent())
        if (node->IsStatic()) return true;
    return false;
}

Vector3 Rgb(const Runtime::Color& color) { return {color.r, color.g, color.b}; }

// The far clip is a parameter of its own so that culling can use a nearer one than drawing does.
// The orthographic size is half the view's height: size 5 at aspect 2 shows 20 by 10 units.
Matrix4 Projection(const Runtime::Camera& camera, float aspect, float farClip) {
    // The camera looks along its +Z, so the projections are the left-handed ones.
    if (camera.orthographic) {
        const float h = camera.orthographicSize, w = h * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, camera.nearClip, farClip);
    }
    return glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, camera.nearClip,
                                 farClip);
}

// How far the camera sees anything: its far clip, or nearer where the fog hides everything
// in the sky's own colour (what lies beyond the fog's end would be drawn invisibly).
float VisibleDistance(const Runtime::Camera& camera) {
    using Runtime::RenderSettings;
    // With a background of another colour, objects beyond the fog would still show as fog-coloured
    // shapes, so they may not be culled.
    const bool hidden =
        RenderSettings::Fog() && camera.backgroundColor == RenderSettings::FogColor();
    // The end is held at twice the near clip or more, which keeps the far plane beyond the near
    // one. With near 0.3, far 1000 and fog ending at 80 the result is 80; with fog ending at 0.1
    // it is 0.6.
    const float fogEnd = std::max(RenderSettings::FogEndDistance(), camera.nearClip * 2);
    return hidden ? std::min(camera.farClip, fogEnd) : camera.farClip;
}

}  // namespace

// The programs and their uniform locations, built together with the renderer; a shader that fails
// to compile or link therefore throws out of the renderer's constructor.
struct GlRenderer::Uniforms {
    GlProgram scene{"Scene", ShaderSources::SceneVertex, ShaderSources::SceneFragment};
    GlProgram mask{"Outline mask", ShaderSources::SceneVertex, ShaderSources::MaskFragment};
    GlProgram particles{"Particles", ShaderSources::ParticleVertex,
                        ShaderSources::ParticleFragment};
    GlProgram copy{"Copy", ShaderSources::FullScreenVertex, ShaderSources::CopyFragment};
    GlProgram shadow{"VFX/ShadowShader", ShaderSources::FullScreenVertex,
                     ShaderSources::ShadowFragment};
    GlProgram outline{"Outline", ShaderSources::FullScreenVertex, ShaderSources::OutlineFragment};

    // Members are initialised in declaration order, so the programs must stay above these structs.
    // The locations are matched to the names by position alone: a new field needs its Uniform call
    // at the same place in the list.
    struct {
        GLint viewProjection, time, kind, animate, color, hasTexture, texture, lightDirection,
            lightColor, ambient, cameraPosition, fogColor, fogRange, fog;
    } s{scene.Uniform("u_viewProjection"), scene.Uniform("u_time"),
        scene.Uniform("u_kind"),           scene.Uniform("u_animate"),
        scene.Uniform("u_color"),          scene.Uniform("u_hasTexture"),
        scene.Uniform("u_texture"),        scene.Uniform("u_lightDirection"),
        scene.Uniform("u_lightColor"),     scene.Uniform("u_ambient"),
        scene.Uniform("u_cameraPosition"), scene.Uniform("u_fogColor"),
        scene.Uniform("u_fogRange"),       scene.Uniform("u_fog")};
    struct {
        GLint viewProjection, kind, animate, color;
    } m{mask.Uniform("u_viewProjection"), mask.Uniform("u_kind"), mask.Uniform("u_animate"),
        mask.Uniform("u_color")};
    struct {
        GLint viewProjection, right, up, cameraPosition, fogColor, fogRange, fog;
    } p{particles.Uniform("u_viewProjection"),
        particles.Uniform("u_right"),
        particles.Uniform("u_up"),
        particles.Uniform("u_cameraPosition"),
        particles.Uniform("u_fogColor"),
        particles.Uniform("u_fogRange"),
        particles.Uniform("u_fog")};
    struct {
        GLint frame, depth, texel, clip, pixelsPerUnit, strength, radius;
    } sh{shadow.Uniform("u_frame"), shadow.Uniform("u_depth"),         shadow.Uniform("u_texel"),
         shadow.Uniform("u_clip"),  shadow.Uniform("u_pixelsPerUnit"), shadow.Uniform("u_strength"),
         shadow.Uniform("u_radius")};
    struct {
        GLint mask, texel, width;
    } o{outline.Uniform("u_mask"), outline.Uniform("u_texel"), outline.Uniform("u_width")};
};

GlRenderer::GlRenderer(GlfwWindow& window)
    : window(window),
      uniforms(std::make_unique<Uniforms>()),
      defaultMaterial(std::make_shared<Runtime::Material>("Default")) {
    glGenBuffers(1, &instanceBuffer);
    glGenBuffers(1, &particleBuffer);
    glGenBuffers(1, &quadBuffer);
    // Has no attributes; it is there for FullScreen, as a core profile draws nothing without a
    // bound vertex array.
    glGenVertexArrays(1, &emptyArray);

    // Particles: a quad of corners -1..1, and per particle its position, size and colour.
    const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glGenVertexArrays(1, &particleArray);
    glBindVertexArray(particleArray);
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer);
    // Eight floats make 32 bytes per particle: position and size at byte 0 for location 4, colour
    // at byte 16 for location 5. DrawParticles must write them in this order.
    const GLsizei stride = ParticleFloats * sizeof(float);
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, nullptr);
    // Divisor 1 advances once per particle, while the corners at location 0 advance with each
    // vertex.
    glVertexAttribDivisor(4, 1);
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(4 * sizeof(float)));
    glVertexAttribDivisor(5, 1);
    glBindVertexArray(0);

    // From here on OnAdded and OnRemoved keep the moving list and the static chunks in step with
    // the world's renderers.
    Runtime::World::Current().Renderers().AddObserver(*this);
}

GlRenderer::~GlRenderer() {
    // Leaves the observer list first, so that no renderer is reported to an object being torn
    // down.
    Runtime::World::Current().Renderers().RemoveObserver(*this);
    glDeleteBuffers(1, &instanceBuffer);
    glDeleteBuffers(1, &particleBuffer);
    glDeleteBuffers(1, &quadBuffer);
    glDeleteVertexArrays(1, &particleArray);
    glDeleteVertexArrays(1, &emptyArray);
}

// Static renderers start in the moving list too; CollectMoving hands them on once they have
// settled. The index is taken before the push, so it is the new entry's own.
void GlRenderer::OnAdded(Runtime::MeshRenderer& renderer) {
    movingIndex[&renderer] = moving.size();
    moving.push_back({&renderer});
}

// A renderer is in the moving list or in the static chunks, not in both, so a miss in the index
// means the chunks hold it.
void GlRenderer::OnRemoved(Runtime::MeshRenderer& renderer) {
    if (auto found = movingIndex.find(&renderer); found != movingIndex.end())
        RemoveMoving(found->second);
    else
        staticChunks.Remove(renderer);
}

// Removes in constant time by moving the last entry into the gap: taking index 1 out of A, B, C, D
// leaves A, D, C, and D's index becomes 1. The order of the list changes, and references to its
// entries must not be used afterwards.
void GlRenderer::RemoveMoving(std::size_t index) {
    movingIndex.erase(moving[index].renderer);
    if (index + 1 != moving.size()) {
        moving[index] = moving.back();
        movingIndex[moving[index].renderer] = index;
    }
    moving.pop_back();
}

void GlRenderer::Finish() { glFinish(); }

void GlRenderer::Render() {
    DrawFrame();
    window.Present();
}

// A set capturePath makes DrawFrame read the pixels back before Present, since the back buffer's
// content is undefined after a swap. The error text is written only when the file cannot be.
bool GlRenderer::Capture(const std::string& path, std::string& error) {
    capturePath = path;
    DrawFrame();
    window.Present();
    capturePath.reset();
    const int width = window.FramebufferWidth(), height = window.FramebufferHeight();
    if (!stbi_write_png(path.c_str(), width, height, 3, captured.data(), width * 3)) {
        error = "Cannot write the screenshot '" + path + "'";
        return false;
    }
    return true;
}

void GlRenderer::DrawFrame() {
    stats = {};
    const int width = window.FramebufferWidth(), height = window.FramebufferHeight();
    const Runtime::Camera* camera = Runtime::Camera::Main();
    const Runtime::ScreenEffect* effect =
        camera ? camera->Owner().GetComponent<Runtime::ScreenEffect>() : nullptr;
    if (effect && !effect->IsActiveAndEnabled()) effect = nullptr;

    // An effect needs the scene's colour and depth as textures, so the scene goes to an offscreen
    // frame; without one it is drawn straight into the window.
    if (effect) {
        sceneFrame.Resize(width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, sceneFrame.Id());
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, width, height);
    const Runtime::Color sky =
        camera ? camera->backgroundColor : Runtime::RenderSettings::FogColor();
    glClearColor(sky.r, sky.g, sky.b, 1);
    // Clearing depth obeys the depth mask: with the mask off, the last frame's depths would
    // remain.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    if (camera) {
        const float aspect = static_cast<float>(width) / static_cast<float>(height);
        const Matrix4 view = camera->WorldToCamera();
        const Matrix4 viewProjection = Projection(*camera, aspect, camera->farClip) * view;
        // Drawing keeps the camera's full far clip, while culling uses the distance at which fog
        // hides things.
        DrawScene(*camera, viewProjection,
                  Frustum(Projection(*camera, aspect, VisibleDistance(*camera)) * view));
        DrawParticles(*camera, viewProjection);
        // This brings the picture into the window's framebuffer, so the outlines that follow are
        // laid over the finished effect and are not altered by it.
        if (effect) DrawScreenEffect(*camera, effect->material.get());
        DrawOutlines(viewProjection);
    }
    // The passes run without a camera as well. They find the window's framebuffer bound and depth
    // testing off, so later ones cover earlier ones.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_DEPTH_TEST);
    const FrameTarget target{width, height, window.ContentScale()};
    for (const auto& pass : passes) pass->Draw(target);

    if (capturePath) {
        std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        captured.assign(static_cast<std::size_t>(width) * height * 3, 0);
        // GL's rows run from the bottom; a picture's from the top.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c)
                    captured[(static_cast<std::size_t>(y) * width + x) * 3 + c] =
                        rgba[(static_cast<std::size_t>(height - 1 - y) * width + x) * 4 + c];
    }
    // The count is raised first, so the first sweep comes with frame 600, after that frame's
    // draws.
    if (++framesDrawn % CollectEvery == 0) {
        meshes.Collect();
        textures.Collect();
    }
}

// Adds the visible moving renderers to the batches and moves settled ones to the static chunks. It
// must run before the chunks are visited in DrawScene, or a renderer that settles would be missing
// for one frame.
void GlRenderer::CollectMoving(const Frustum& view) {
    // Backwards, since a renderer that has settled leaves the list.
    for (std::size_t i = moving.size(); i-- > 0;) {
        // RemoveMoving puts the last entry into slot i; going backwards, that entry has already
        // been handled, so none is skipped or taken twice.
        Moving& entry = moving[i];
        Runtime::MeshRenderer& renderer = *entry.renderer;
        if (!renderer.mesh) continue;
        const Matrix4 matrix = renderer.Owner().LocalToWorld();
        // A renderer without materials stays in the list, where defaultMaterial stands in below.
        if (StaticInHierarchy(renderer.Owner()) && !renderer.materials.empty()) {
            // Any change of the matrix starts the count again, so an object has to hold still for
            // SettleFrames frames in a row.
            entry.stillFrames = matrix == entry.last ? entry.stillFrames + 1 : 0;
            if (entry.stillFrames >= SettleFrames) {
                staticChunks.Add(renderer, matrix);
                // The entry reference is stale after this call. The renderer is not batched here
                // either, because the chunks supply it later in the same frame and it would be
                // drawn twice.
                RemoveMoving(i);
                continue;
            }
        }
        entry.last = matrix;
        // Culling comes after the settling check, so objects out of view settle too.
        if (!view.Sees(Frustum::Transform(renderer.mesh->GetBounds(), matrix))) continue;
        batches.Add(renderer.mesh,
                    renderer.materials.empty() ? defaultMaterial : renderer.materials.front(),
                    matrix);
    }
}

// Uniform calls act on the program in use, so the caller must have selected the one these
// locations belong to.
void GlRenderer::SetFog(GLint enabled, GLint color, GLint range) const {
    using Runtime::RenderSettings;
    glUniform1i(enabled, RenderSettings::Fog() ? 1 : 0);
    glUniform3fv(color, 1, glm::value_ptr(Rgb(RenderSettings::FogColor())));
    glUniform2f(range, RenderSettings::FogStartDistance(), RenderSettings::FogEndDistance());
}

// Gathers both kinds of renderers into batches, uploads the matrices once, then draws each batch
// with one instanced call. The given frustum only culls; viewProjection places the vertices.
void GlRenderer::DrawScene(const Runtime::Camera& camera, const Matrix4& viewProjection,
                           const Frustum& view) {
    batches.Begin();
    CollectMoving(view);
    staticChunks.ForEachVisible(
        view, [&](const auto& mesh, const auto& material, const Matrix4* matrices,
                  std::size_t count) { batches.Add(mesh, material, matrices, count); });
    // Has to follow the last Add and come before the draws, which read their matrices from this
    // buffer at batch.offset.
    batches.Upload(instanceBuffer);
    stats.instances = batches.InstanceCount();
    stats.staticRenderers = staticChunks.Size();
    stats.movingRenderers = moving.size();

    const auto& u = uniforms->s;
    glUseProgram(uniforms->scene.Id());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // Triangles face where cross(b - a, c - a) points; in the left-handed world seen
    // through the left-handed projection, that side winds clockwise on screen.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    // Wrapping before the cast keeps the float's steps fine: near 100000 they are about 0.008,
    // below 3600 at most about 0.00025. A time of 7325.5 is sent as 125.5.
    glUniform1f(u.time, static_cast<float>(std::fmod(Runtime::Time::RealTime(), 3600.0)));
    const auto& lights = Runtime::World::Current().Lights();
    Vector3 lightDirection = DefaultLightDirection, lightColor = DefaultLightColor;
    if (!lights.Empty()) {
        // Only the first light counts; further ones have no effect on the scene.
        const Runtime::Light& light = lights[0];
        lightDirection = light.Direction();
        lightColor = Rgb(light.color) * light.intensity;
    }
    glUniform3fv(u.lightDirection, 1, glm::value_ptr(lightDirection));
    glUniform3fv(u.lightColor, 1, glm::value_ptr(lightColor));
    glUniform3fv(u.ambient, 1, glm::value_ptr(Rgb(Runtime::RenderSettings::AmbientLight())));
    glUniform3fv(u.cameraPosition, 1, glm::value_ptr(camera.Owner().Position()));
    SetFog(u.fog, u.fogColor, u.fogRange);
    glUniform1i(u.texture, 0);
    glActiveTexture(GL_TEXTURE0);

    // Opaque surfaces first; then the see-through ones (a colour alpha below 1) blended over
    // them, without hiding what lies behind.
    for (const bool seeThrough : {false, true}) {
        // Only depth writes are switched off. The test stays on, so opaque surfaces still cover
        // see-through ones behind them.
        if (seeThrough) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        for (auto& [key, batch] : batches.Groups()) {
            if (batch.matrices.empty()) continue;
            const Runtime::Material& material = *batch.material;
            const Runtime::Color color =
                material.HasColor("_Color") ? material.GetColor("_Color") : Runtime::Color::White();
            // Puts each batch into exactly one of the two rounds: alpha 1 is drawn in the first,
            // 0.99 in the second.
            if ((color.a < 1) != seeThrough) continue;
            glUniform4f(u.color, color.r, color.g, color.b, color.a);
            glUniform1i(u.kind, SurfaceKind(material.Shader()));
            glUniform1f(u.animate,
                        material.HasFloat("_Enabled") ? material.GetFloat("_Enabled") : 1);
            const std::shared_ptr<const Runtime::Texture> texture = material.GetTexture("_MainTex");
            glUniform1i(u.hasTexture, texture ? 1 : 0);
            if (texture) glBindTexture(GL_TEXTURE_2D, textures.Get(texture));
            const GlMesh& gpu = meshes.Get(batch.mesh);
            glBindVertexArray(gpu.vertexArray);
            // The pointers are stored in the bound vertex array, and another batch with the same
            // mesh may have left its own offset there, so they are set again for each draw.
            GlMeshes::PointInstances(instanceBuffer, batch.offset);
            glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(batch.matrices.size()));
            ++stats.drawCalls;
            // A mesh of 36 indices drawn 10 times counts as 120 triangles.
            stats.triangles += static_cast<std::size_t>(gpu.indexCount / 3) * batch.matrices.size();
        }
    }
    // Particles and full-screen triangles are drawn without culling. The depth test is left on, as
    // DrawParticles relies on it.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

// Packs the particles of all effects into one array and draws them in a single call. It expects
// the depth test as DrawScene left it.
void GlRenderer::DrawParticles(const Runtime::Camera& camera, const Matrix4& viewProjection) {
    particleData.clear();
    const auto& effects = Runtime::World::Current().ParticleEffects();
    for (std::size_t i = 0; i < effects.Size(); ++i) {
        const Runtime::ParticleEffect& effect = effects[i];
        for (const Runtime::Particle& particle : effect.Particles()) {
            // The share of life spent, from 0 to 1: age 0.5 of lifetime 2 gives 0.25, and a size
            // of 1 heading for 3 is then 1.5. Size starts from the particle's own value, colour
            // from the effect's.
            const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
            const float size = glm::mix(particle.size, effect.endSize, t);
            const Runtime::Color& a = effect.startColor;
            const Runtime::Color& b = effect.endColor;
            particleData.insert(particleData.end(),
                                {particle.position.x, particle.position.y, particle.position.z,
                                 size, glm::mix(a.r, b.r, t), glm::mix(a.g, b.g, t),
                                 glm::mix(a.b, b.b, t), glm::mix(a.a, b.a, t)});
        }
    }
    if (particleData.empty()) return;
    const auto& u = uniforms->p;
    glUseProgram(uniforms->particles.Id());
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    const Runtime::SceneObject& eye = camera.Owner();
    glUniform3fv(u.right, 1, glm::value_ptr(eye.Right()));
    glUniform3fv(u.up, 1, glm::value_ptr(eye.Up()));
    glUniform3fv(u.cameraPosition, 1, glm::value_ptr(eye.Position()));
    SetFog(u.fog, u.fogColor, u.fogRange);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleData.size() * sizeof(float)),
                 particleData.data(), GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // With the test on and writes off, the scene hides particles behind it, but particles do not
    // cut holes into each other.
    glDepthMask(GL_FALSE);
    glBindVertexArray(particleArray);
    // Four strip corners per instance; 24 floats in the array make 3 particles.
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4,
                          static_cast<GLsizei>(particleData.size() / ParticleFloats));
    ++stats.drawCalls;
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Covers the target with one triangle whose corners the vertex shader must make without
// attributes. The texture goes to unit 0, so the caller's sampler has to read that unit; a second
// texture may be bound to unit 1 beforehand. Other uniforms must be set before the call.
void GlRenderer::FullScreen(GLuint program, GLuint texture) {
    glUseProgram(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(emptyArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // An offscreen frame's textures stay bound to no unit, so that no later draw into that
    // frame reads them (a feedback loop: the browser drops such draws).
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    ++stats.drawCalls;
}

// Brings the offscreen scene into the window, through the shadow shader if the material asks for
// it.
void GlRenderer::DrawScreenEffect(const Runtime::Camera& camera,
                                  const Runtime::Material* material) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_DEPTH_TEST);
    const int width = window.FramebufferWidth(), height = window.FramebufferHeight();
    // Without a known effect the frame is copied unchanged; otherwise the window would stay
    // without the scene, which was drawn offscreen.
    if (!material || material->Shader() != "VFX/ShadowShader") {
        glUseProgram(uniforms->copy.Id());
        glUniform1i(uniforms->copy.Uniform("u_frame"), 0);
        FullScreen(uniforms->copy.Id(), sceneFrame.Color());
        return;
    }
    const auto& u = uniforms->sh;
    glUseProgram(uniforms->shadow.Id());
    glUniform1i(u.frame, 0);
    glUniform1i(u.depth, 1);
    glUniform2f(u.texel, 1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));
    glUniform2f(u.clip, camera.nearClip, camera.farClip);
    // The pixels that one unit covers at distance 1: for height 1080 and a 60 degree view, 540 /
    // tan(30°) is about 935.
    glUniform1f(u.pixelsPerUnit, static_cast<float>(height) * 0.5f /
                                     std::tan(glm::radians(camera.fieldOfView) * 0.5f));
    glUniform1f(u.strength,
                material->HasFloat("_Strength") ? material->GetFloat("_Strength") : 0.55f);
    glUniform1f(u.radius, material->HasFloat("_Radius") ? material->GetFloat("_Radius") : 0.25f);
    // Unit 1 matches the u_depth sampler above. FullScreen switches back to unit 0 for the colour
    // and releases both afterwards.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, sceneFrame.Depth());
    FullScreen(uniforms->shadow.Id(), sceneFrame.Color());
}

// Draws the outlined trees as flat colours into a mask, then runs the outline shader over that
// mask into the target. It must come after DrawScene, whose instance data it overwrites.
void GlRenderer::DrawOutlines(const Matrix4& viewProjection) {
    const auto& outlines = Runtime::World::Current().Outlines();
    if (outlines.Empty()) return;
    outlineMatrices.clear();
    outlineDraws.clear();
    float width = 0;
    for (std::size_t i = 0; i < outlines.Size(); ++i) {
        const Runtime::Outline& outline = outlines[i];
        // One pass draws all outlines, so the widest setting applies to each of them.
        width = std::max(width, outline.width);
        // An explicit stack walks the outlined object and its descendants. An inactive node is
        // dropped before its children are pushed, which leaves out its whole subtree.
        walk.assign(1, &outline.Owner());
        while (!walk.empty()) {
            Runtime::SceneObject* node = walk.back();
            walk.pop_back();
            if (!node->ActiveInHierarchy()) continue;
            for (const auto& component : node->Components()) {
                const auto* renderer = dynamic_cast<const Runtime::MeshRenderer*>(component.get());
                if (!renderer || !renderer->Enabled() || !renderer->mesh) continue;
                // The two lists grow together: draw i uses matrix i. A mesh under two outlined
                // objects is listed twice, and the later colour overwrites the earlier in the
                // mask.
                outlineMatrices.push_back(node->LocalToWorld());
                outlineDraws.push_back({&renderer->mesh, outline.color});
            }
            for (std::size_t c = 0; c < node->ChildCount(); ++c) walk.push_back(&node->Child(c));
        }
    }
    if (outlineDraws.empty()) return;
    GLint target = 0;
    // Remembers the caller's framebuffer, to which the finished outline returns once the mask is
    // drawn.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    const int w = window.FramebufferWidth(), h = window.FramebufferHeight();
    outlineMask.Resize(w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, outlineMask.Id());
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // Without a depth test the mask holds whole silhouettes, so outlines also show through objects
    // in front.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    const auto& m = uniforms->m;
    glUseProgram(uniforms->mask.Id());
    glUniformMatrix4fv(m.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    // Meshes enter the mask as kind 0 with animation off, whatever their material says.
    glUniform1i(m.kind, 0);
    glUniform1f(m.animate, 0);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(outlineMatrices.size() * sizeof(Matrix4)),
                 outlineMatrices.data(), GL_STREAM_DRAW);
    for (std::size_t i = 0; i < outlineDraws.size(); ++i) {
        const OutlineDraw& draw = outlineDraws[i];
        // The mask was cleared to alpha 0, so alpha 1 marks covered pixels whatever the outline
        // colour's own alpha is.
        glUniform4f(m.color, draw.color.r, draw.color.g, draw.color.b, 1);
        const GlMesh& gpu = meshes.Get(*draw.mesh);
        glBindVertexArray(gpu.vertexArray);
        GlMeshes::PointInstances(instanceBuffer, i * sizeof(Matrix4));
        glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, 1);
        ++stats.drawCalls;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    const auto& o = uniforms->o;
    glUseProgram(uniforms->outline.Id());
    glUniform1i(o.mask, 0);
    glUniform2f(o.texel, 1.0f / static_cast<float>(w), 1.0f / static_cast<float>(h));
    // Scaled to the display: a width of 2 at content scale 1.5 becomes 3.
    glUniform1f(o.width, width * window.ContentScale());
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    FullScreen(uniforms->outline.Id(), outlineMask.Color());
    glDisable(GL_BLEND);
}

}  // namespace Backends
