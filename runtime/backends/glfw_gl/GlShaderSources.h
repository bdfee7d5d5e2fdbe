// The GLSL sources of the GL renderer, in the subset that GLSL 3.30 and GLSL ES 3.00 share
// (GlProgram adds the version line): the lit scene with its water, grass and unlit kinds,
// fog and the key light; the particles; the outline mask and its edge; and the full-screen
// copies (plain, and the shadow effect that darkens creases read from the depth).
#pragma once

namespace Backends::ShaderSources {

extern const char* const SceneVertex;
extern const char* const SceneFragment;
extern const char* const ParticleVertex;
extern const char* const ParticleFragment;
extern const char* const MaskFragment;
extern const char* const FullScreenVertex;
extern const char* const CopyFragment;
extern const char* const ShadowFragment;
extern const char* const OutlineFragment;

}  // namespace Backends::ShaderSources
