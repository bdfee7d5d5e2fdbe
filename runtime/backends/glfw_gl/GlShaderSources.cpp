/*
 * Supplies the GLSL text of the draw stages, where a fragment source must read its varyings under
 * the names and types that its vertex source writes. SceneVertex serves both SceneFragment and
 * MaskFragment, ParticleVertex serves ParticleFragment, and FullScreenVertex serves the copy,
 * shadow and outline sources. As a mat4 at location 4, a_model takes locations 4 to 7.
 * ShadowFragment turns depth back into distance before comparing neighbours, because stored depth
 * is not linear: with u_clip (1, 100), depth 0 gives 1, depth 0.5 gives about 1.98 and depth 1
 * gives 100.
 */
#include "glfw_gl/GlShaderSources.h"

namespace Backends::ShaderSources {

// Kinds of surface: 0 lit ("Standard"), 1 water, 2 grass, 3 unlit.
const char* const SceneVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
layout(location = 4) in mat4 a_model;
uniform mat4 u_viewProjection;
uniform float u_time;
uniform int u_kind;
uniform float u_animate;
out vec3 v_world;
out vec3 v_normal;
out vec4 v_color;
out vec2 v_uv;
void main() {
    vec4 world = a_model * vec4(a_position, 1.0);
    // Texture coordinate x is the vertex's sway weight: 0 still, 1 moves the most.
    float sway = u_animate > 0.5 ? clamp(a_uv.x, 0.0, 1.0) : 0.0;
    if (u_kind == 1) {
        world.y += sway * 0.012 * sin(u_time * 1.6 + world.x * 2.1 + world.z * 1.7);
    } else if (u_kind == 2) {
        world.x += sway * 0.03 * sin(u_time * 1.3 + world.x * 0.9 + world.z * 0.4);
        world.z += sway * 0.02 * cos(u_time * 1.1 + world.z * 0.8);
    }
    v_world = world.xyz;
    v_normal = mat3(a_model) * a_normal;
    v_color = a_color;
    v_uv = a_uv;
    gl_Position = u_viewProjection * world;
}
)";

// Lights, animates and fogs one surface pixel. The normal is normalised again because
// interpolation and the model's scale change its length. u_lightDirection points from the light
// towards the scene, hence the minus signs, and must have length 1. Ambient runs from 0.6 of
// u_ambient on a face turned down to all of it on one turned up. Kind 3 skips the lighting but
// still takes fog. With u_fogRange (10, 50), a point 20 away has clear = 30 / 40 = 0.75, so a
// quarter of its colour is fog; the max() prevents a division by zero when both ends are equal.
const char* const SceneFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec4 v_color;
in vec2 v_uv;
uniform vec4 u_color;
uniform int u_kind;
uniform float u_animate;
uniform float u_time;
uniform int u_hasTexture;
uniform sampler2D u_texture;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform vec3 u_cameraPosition;
uniform vec3 u_fogColor;
uniform vec2 u_fogRange;
uniform int u_fog;
out vec4 o_color;
void main() {
    vec4 albedo = v_color * u_color;
    if (u_hasTexture == 1) albedo *= texture(u_texture, v_uv);
    vec3 color = albedo.rgb;
    if (u_kind != 3) {
        vec3 n = normalize(v_normal);
        float key = max(dot(n, -u_lightDirection), 0.0);
        // Soft ambient: a little more from the sky than from below.
        vec3 ambient = u_ambient * (0.8 + 0.2 * n.y);
        color = albedo.rgb * (ambient + u_lightColor * key);
        if (u_kind == 1 && u_animate > 0.5) {
            vec3 toEye = normalize(u_cameraPosition - v_world);
            vec3 halfway = normalize(toEye - u_lightDirection);
            float ripple = sin(v_world.x * 3.0 + u_time * 1.2) * sin(v_world.z * 2.6 - u_time);
            color += vec3(0.06) * smoothstep(0.55, 1.0, ripple);
            color += u_lightColor * 0.3 * pow(max(dot(n, halfway), 0.0), 48.0);
        } else if (u_kind == 2 && u_animate > 0.5) {
            color *= 1.0 + 0.05 * sin(v_world.x * 0.7 + v_world.z * 0.5 + u_time * 1.2);
        }
    }
    if (u_fog == 1) {
        float distanceToEye = distance(v_world, u_cameraPosition);
        float clear = clamp((u_fogRange.y - distanceToEye) /
                            max(u_fogRange.y - u_fogRange.x, 0.0001), 0.0, 1.0);
        color = mix(u_fogColor, color, clear);
    }
    o_color = vec4(color, albedo.a);
}
)";

// Builds a quad that faces the camera by moving the particle's centre along u_right and u_up, so
// one pair of axes serves the whole draw. The fourth component of a_positionSize is the distance
// moved for a corner value of 1: centre (2, 3, 4), size 0.5 and corner (1, 1), with the world's x
// and y as axes, give (2.5, 3.5, 4). v_corner is passed on unscaled so that the fragment stage can
// shape the particle without knowing its size.
const char* const ParticleVertex = R"(
layout(location = 0) in vec2 a_corner;
layout(location = 4) in vec4 a_positionSize;
layout(location = 5) in vec4 a_color;
uniform mat4 u_viewProjection;
uniform vec3 u_right;
uniform vec3 u_up;
out vec2 v_corner;
out vec4 v_color;
out vec3 v_world;
void main() {
    vec3 world = a_positionSize.xyz + (u_right * a_corner.x + u_up * a_corner.y) * a_positionSize.w;
    v_corner = a_corner;
    v_color = a_color;
    v_world = world;
    gl_Position = u_viewProjection * vec4(world, 1.0);
}
)";

// Turns the square quad into a soft disc. Alpha is full up to half of the corner radius and
// reaches zero at 1: at length 0.75 the smoothstep gives 0.5, so half of the particle's alpha
// remains. Pixels beyond the disc are discarded and write neither colour nor depth. Fog blends the
// colour only and leaves alpha alone, so a distant particle takes the fog's tint without becoming
// more transparent.
const char* const ParticleFragment = R"(
in vec2 v_corner;
in vec4 v_color;
in vec3 v_world;
uniform vec3 u_cameraPosition;
uniform vec3 u_fogColor;
uniform vec2 u_fogRange;
uniform int u_fog;
out vec4 o_color;
void main() {
    float alpha = v_color.a * (1.0 - smoothstep(0.5, 1.0, length(v_corner)));
    if (alpha <= 0.0) discard;
    vec3 color = v_color.rgb;
    if (u_fog == 1) {
        float clear = clamp((u_fogRange.y - distance(v_world, u_cameraPosition)) /
                            max(u_fogRange.y - u_fogRange.x, 0.0001), 0.0, 1.0);
        color = mix(u_fogColor, color, clear);
    }
    o_color = vec4(color, alpha);
}
)";

// The outline mask takes the scene's vertex stage and writes the outline's colour.
const char* const MaskFragment = R"(
uniform vec4 u_color;
out vec4 o_color;
void main() { o_color = vec4(u_color.rgb, 1.0); }
)";

// One triangle that covers the screen, with texture coordinates 0 to 1 across it.
const char* const FullScreenVertex = R"(
out vec2 v_uv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Writes alpha 1 whatever the frame holds, so transparency left in the scene's image does not
// reach the target. v_uv comes from FullScreenVertex, which needs no vertex data: vertex numbers
// 0, 1 and 2 give corners (0, 0), (2, 0) and (0, 2), hence positions (-1, -1), (3, -1) and (-1,
// 3). The parts outside the screen are clipped, which leaves v_uv running from 0 to 1 over the
// visible area.
const char* const CopyFragment = R"(
in vec2 v_uv;
uniform sampler2D u_frame;
out vec4 o_color;
void main() { o_color = vec4(texture(u_frame, v_uv).rgb, 1.0); }
)";

// The shadow effect: each pixel compares its depth with a ring of neighbours around it; where
// nearer surfaces stand close by (the foot of a tree, a house on its tile, the seam between
// tiles) it darkens, so that objects sit on the ground.
const char* const ShadowFragment = R"(
in vec2 v_uv;
uniform sampler2D u_frame;
uniform sampler2D u_depth;
uniform vec2 u_texel;
uniform vec2 u_clip;
uniform float u_pixelsPerUnit;
uniform float u_strength;
uniform float u_radius;
out vec4 o_color;
float Distance(vec2 uv) {
    float z = texture(u_depth, uv).r * 2.0 - 1.0;
    return 2.0 * u_clip.x * u_clip.y / (u_clip.y + u_clip.x - z * (u_clip.y - u_clip.x));
}
void main() {
    vec3 color = texture(u_frame, v_uv).rgb;
    float raw = texture(u_depth, v_uv).r;
    float shade = 1.0;
    if (raw < 1.0) {
        float centre = Distance(v_uv);
        float reach = clamp(u_radius * u_pixelsPerUnit / centre, 2.0, 40.0);
        // A turn of the sample ring per pixel, from a small repeating pattern.
        float turn = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))))
                     * 6.2831853;
        float occlusion = 0.0;
        for (int i = 0; i < 12; ++i) {
            float f = (float(i) + 0.5) / 12.0;
            float angle = turn + float(i) * 2.3999632;
            vec2 offset = vec2(cos(angle), sin(angle)) * reach * sqrt(f);
            float nearer = centre - Distance(v_uv + offset * u_texel);
            float range = u_radius * 2.0;
            occlusion += step(0.02, nearer) * (1.0 - smoothstep(range * 0.5, range, nearer));
        }
        shade = 1.0 - u_strength * occlusion / 12.0;
    }
    o_color = vec4(color * shade, 1.0);
}
)";

// The outline: a pixel outside every outlined model, within `u_width` pixels of one, takes
// the colour of the nearest.
const char* const OutlineFragment = R"(
in vec2 v_uv;
uniform sampler2D u_mask;
uniform vec2 u_texel;
uniform float u_width;
out vec4 o_color;
void main() {
    if (texture(u_mask, v_uv).a > 0.5) discard;
    vec4 found = vec4(0.0);
    float nearest = 1e9;
    for (int ring = 1; ring <= 3; ++ring) {
        float radius = u_width * float(ring) / 3.0;
        for (int i = 0; i < 12; ++i) {
            float angle = float(i) * 0.5235988 + float(ring) * 0.26;
            vec4 mask = texture(u_mask, v_uv + vec2(cos(angle), sin(angle)) * radius * u_texel);
            if (mask.a > 0.5 && radius < nearest) {
                nearest = radius;
                found = mask;
            }
        }
    }
    if (found.a < 0.5) discard;
    // Softer towards the outer edge.
    float alpha = 1.0 - smoothstep(u_width * 0.6, u_width * 1.01, nearest);
    o_color = vec4(found.rgb, max(alpha, 0.35));
}
)";

}  // namespace Backends::ShaderSources
