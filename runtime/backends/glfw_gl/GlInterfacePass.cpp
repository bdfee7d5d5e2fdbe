/*
 * Turns the current world's canvases into batches of textured quads. Draw sorts the canvases,
 * brings the picture texture up to date and sets the GL state; then each canvas refills the shared
 * vertex list by a walk of its tree and flushes it. Pictures and letters both end in AddQuad, so
 * one shader and one vertex layout serve them and their order in the list is their order on
 * screen. Letters enter the glyph atlas during the walk, so their upload has to come after it and
 * before the draw call.
 */
#include "glfw_gl/GlInterfacePass.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Core/Log.h"
#include "Runtime/Platform/Screen.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/Scene/World.h"
#include "Runtime/UI/Button.h"
#include "Runtime/UI/Canvas.h"
#include "Runtime/UI/FontLibrary.h"
#include "Runtime/UI/Image.h"
#include "Runtime/UI/InterfaceRect.h"
#include "Runtime/UI/PictureAtlas.h"
#include "Runtime/UI/RawImage.h"
#include "Runtime/UI/Text.h"

namespace Backends {
namespace {

// Maps screen pixels to clip space: on a screen 1920 wide, x = 480 becomes 480 / 1920 * 2 - 1 =
// -0.5. There is no flip, so y grows upwards from the bottom edge. The locations must match the
// attribute calls in the constructor.
constexpr const char* vertexSource = R"(
uniform vec2 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 local;
layout(location = 4) in vec4 params;
layout(location = 5) in vec4 outline;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec4 vParams;
out vec4 vOutline;
void main() {
    vUv = uv;
    vOutline = outline;
    vColor = color;
    vLocal = local;
    vParams = params;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Pictures are premultiplied in their texture; letters are distance fields, 0.5 on the
// outline, with an optional rim `params.w` further out. A fill hides what lies beyond the progress:
// around from the top, clockwise or counter-clockwise (radial), or from the left (horizontal).
constexpr const char* fragmentSource = R"(
uniform sampler2D pictures;
uniform sampler2D letters;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec4 vParams;
in vec4 vOutline;
out vec4 fragColor;
void main() {
    float coverage = 1.0;
    int fill = int(vParams.y + 0.5);
    if (fill == 1 || fill == 3) {
        vec2 d = vLocal - vec2(0.5);
        float turn = atan(d.x, d.y) / 6.2831853;  // clockwise from the top
        if (turn < 0.0) turn += 1.0;
        if (fill == 3) turn = 1.0 - turn;
        coverage = turn <= vParams.z ? 1.0 : 0.0;
    } else if (fill == 2) {
        coverage = vLocal.x <= vParams.z ? 1.0 : 0.0;
    }
    vec4 tint = vec4(vColor.rgb * vColor.a, vColor.a);
    if (vParams.x < 0.5) {
        fragColor = texture(pictures, vUv) * tint * coverage;
    } else {
        float distance = texture(letters, vUv).r;
        float edge = max(fwidth(distance) * 0.7, 0.01);
        float body = smoothstep(0.5 - edge, 0.5 + edge, distance);
        float rimEdge = 0.5 - vParams.w;
        float rim = vParams.w > 0.0 ? smoothstep(rimEdge - edge, rimEdge + edge, distance) : 0.0;
        vec4 rimColor = vec4(vOutline.rgb * vOutline.a, vOutline.a);
        fragColor = tint * body + rimColor * rim * (1.0 - body * vColor.a);
    }
}
)";

// Returns with the new texture still bound; the constructor relies on this when it gives the glyph
// texture its storage.
GLuint MakeTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

Runtime::Color Multiply(Runtime::Color a, Runtime::Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The look a button gives the image on its node.
Runtime::Color ButtonTint(const Runtime::Button& button) {
    switch (button.Look()) {
        case Runtime::ButtonLook::Highlighted:
            return button.colors.highlighted;
        case Runtime::ButtonLook::Pressed:
            return button.colors.pressed;
        case Runtime::ButtonLook::Disabled:
            return button.colors.disabled;
        case Runtime::ButtonLook::Normal:
            break;
    }
    return button.colors.normal;
}

}  // namespace

GlInterfacePass::GlInterfacePass() : program("Interface", vertexSource, fragmentSource) {
    glUseProgram(program.Id());
    // Samplers hold texture unit numbers, which stay with the program, so setting them once is
    // enough. They can be set this way only while the program is in use.
    glUniform1i(program.Uniform("pictures"), 0);
    glUniform1i(program.Uniform("letters"), 1);
    screenSizeLocation = program.Uniform("screenSize");
    glUseProgram(0);

    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    // The vertex array records the index buffer binding and the buffer behind each attribute, so
    // it must be bound before them. Draw then needs to bind just the vertex array.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    const auto attribute = [](GLuint index, GLint count, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, offsetof(Vertex, x));
    attribute(1, 2, offsetof(Vertex, u));
    attribute(2, 4, offsetof(Vertex, r));
    attribute(3, 2, offsetof(Vertex, localU));
    attribute(4, 4, offsetof(Vertex, mode));
    // mode, fill, progress and outlineWidth travel as params x, y, z and w, so these four must
    // stay adjacent and in this order in Vertex.
    attribute(5, 4, offsetof(Vertex, outlineR));
    glBindVertexArray(0);

    picturesTexture = MakeTexture();
    glyphsTexture = MakeTexture();
    // Rows are one byte per pixel and tightly packed; the default alignment of 4 would skew the
    // picture for sizes not divisible by 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Storage for the whole atlas is made here, because UploadGlyphs later replaces rows within it
    // and cannot create it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, glyphs.Size(), glyphs.Size(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 glyphs.Pixels().data());
    glBindTexture(GL_TEXTURE_2D, 0);

    // Room for 256 quads of four corners before the list has to grow.
    vertices.reserve(4 * 256);
}

GlInterfacePass::~GlInterfacePass() {
    // Deleting GL objects needs the context to be current here too.
    glDeleteTextures(1, &picturesTexture);
    glDeleteTextures(1, &glyphsTexture);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void GlInterfacePass::UploadPictures() {
    Runtime::PictureAtlas& atlas = Runtime::PictureAtlas::Instance();
    // Version 0 is taken to mean that the atlas has not been built yet.
    if (atlas.Version() == 0) atlas.Build();
    // A matching version means the texture already holds these pixels; the starting value of -1
    // forces the first upload.
    if (atlas.Version() == picturesVersion) return;
    picturesVersion = atlas.Version();
    // Premultiplied, so that filtering never darkens the edges of white pictures.
    std::vector<std::uint8_t> premultiplied(atlas.Pixels());
    // Adding 127 rounds to the nearest value: a channel of 101 with alpha 128 gives (12928 + 127)
    // / 255 = 51, where plain division gives 50. Alpha itself stays as it is.
    for (std::size_t i = 0; i < premultiplied.size(); i += 4)
        for (std::size_t c = 0; c < 3; ++c)
            premultiplied[i + c] = static_cast<std::uint8_t>(
                (premultiplied[i + c] * premultiplied[i + 3] + 127) / 255);
    glBindTexture(GL_TEXTURE_2D, picturesTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas.Width(), atlas.Height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, premultiplied.data());
}

// Into the letters texture, bound to the active unit by the caller.
void GlInterfacePass::UploadGlyphs() {
    if (!glyphs.IsDirty()) return;
    // The range excludes its end: rows 10 to 14 upload four rows, starting 10 * Size() bytes into
    // the pixels. Whole rows are sent so that the source needs no row stride.
    const auto [first, end] = glyphs.DirtyRows();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, glyphs.Size(), end - first, GL_RED,
                    GL_UNSIGNED_BYTE,
                    &glyphs.Pixels()[static_cast<std::size_t>(first) * glyphs.Size()]);
    glyphs.ClearDirty();
}

void GlInterfacePass::Draw(const FrameTarget& target) {
    // Reset before the early return, so a frame without canvases reports zero.
    drawCalls = 0;
    const auto& listed = Runtime::World::Current().Canvases();
    if (listed.empty()) return;
    // By sorting order, keeping the order they were switched on among equals (the later
    // above, as the pointer hits it first); an insertion sort, as there are few canvases
    // and std::stable_sort would allocate.
    canvases.assign(listed.begin(), listed.end());
    // The strict comparison never swaps equals: orders 2, 1, 1 become 1, 1, 2 with the two ones
    // still in their listed order.
    for (std::size_t i = 1; i < canvases.size(); ++i)
        for (std::size_t k = i; k > 0 && canvases[k - 1]->sortingOrder > canvases[k]->sortingOrder;
             --k)
            std::swap(canvases[k - 1], canvases[k]);
    UploadPictures();

    // The caller's blend factors and switch are read before they change, so that they can be put
    // back after the last canvas.
    GLint blendSource = 0, blendDestination = 0, blendSourceAlpha = 0, blendDestinationAlpha = 0;
    glGetIntegerv(GL_BLEND_SRC_RGB, &blendSource);
    glGetIntegerv(GL_BLEND_DST_RGB, &blendDestination);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &blendSourceAlpha);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &blendDestinationAlpha);
    const bool blendWasOn = glIsEnabled(GL_BLEND);
    glEnable(GL_BLEND);
    // Colours leave the shader already multiplied by alpha. Half-transparent white over white
    // gives 0.5 + 1 * 0.5 = 1; multiplying by source alpha again would give 0.75, a grey fringe.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // All quads lie at the same depth, so the order of drawing alone decides what is on top.
    glDisable(GL_DEPTH_TEST);
    glViewport(0, 0, target.width, target.height);
    glUseProgram(program.Id());
    // Positions are in Screen pixels while the viewport is in target pixels; dividing by the
    // Screen size stretches the interface over the whole target if the two differ.
    glUniform2f(screenSizeLocation, static_cast<float>(Runtime::Screen::Width()),
                static_cast<float>(Runtime::Screen::Height()));
    glBindVertexArray(vertexArray);
    glActiveTexture(GL_TEXTURE0);
    // Stays bound to unit 0 for all canvases; Flush touches the texture of unit 1 only.
    glBindTexture(GL_TEXTURE_2D, picturesTexture);

    for (Runtime::Canvas* canvas : canvases) DrawCanvas(*canvas);

    glBindVertexArray(0);
    glUseProgram(0);
    glActiveTexture(GL_TEXTURE0);
    glBlendFuncSeparate(static_cast<GLenum>(blendSource), static_cast<GLenum>(blendDestination),
                        static_cast<GLenum>(blendSourceAlpha),
                        static_cast<GLenum>(blendDestinationAlpha));
    if (!blendWasOn) glDisable(GL_BLEND);
}

void GlInterfacePass::DrawCanvas(Runtime::Canvas& canvas) {
    // Clearing keeps the capacity, so later canvases and frames reuse the memory.
    vertices.clear();
    DrawNode(canvas.Owner(), 0);
    Flush();
}

void GlInterfacePass::DrawNode(Runtime::SceneObject& node, float angle) {
    // Returning here also drops the whole subtree.
    if (!node.ActiveInHierarchy()) return;
    // Angles add up on the way down: a child at 15 degrees under a parent at 30 turns by 45, about
    // its own pivot. Nodes without a rectangle still pass their angle on.
    angle += glm::radians(node.LocalEulerAngles().z);
    if (auto* rect = node.GetComponent<Runtime::InterfaceRect>()) {
        const Runtime::ScreenRect r = rect->Rect();
        Quad quad{{r.x, r.y}, {r.x + r.width, r.y + r.height}, {}, angle};
        // The pivot is a fraction of the rectangle: 0.5 between x = 100 and 300 lands on 200.
        quad.pivot = quad.min + (quad.max - quad.min) * rect->pivot;
        // White leaves colours unchanged when multiplied, so images without an enabled button keep
        // their own. Raw images and text do not take the tint.
        Runtime::Color tint = Runtime::Color::White();
        if (auto* button = node.GetComponent<Runtime::Button>(); button && button->Enabled())
            tint = ButtonTint(*button);
        if (auto* image = node.GetComponent<Runtime::Image>(); image && image->Enabled())
            AddImage(*image, *rect, quad, tint);
        if (auto* raw = node.GetComponent<Runtime::RawImage>(); raw && raw->Enabled())
            AddRawImage(*raw, quad);
        if (auto* text = node.GetComponent<Runtime::Text>(); text && text->Enabled())
            AddText(*text, *rect, quad);
    }
    // Children follow their parent's own quads and so cover them. A nested canvas that is disabled
    // does not get skipped below; its tree joins this batch.
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Runtime::SceneObject& child = node.Child(i);
        // A canvas inside another is drawn in its own turn.
        if (auto* inner = child.GetComponent<Runtime::Canvas>(); inner && inner->Enabled())
            continue;
        DrawNode(child, angle);
    }
}

const Runtime::AtlasPicture* GlInterfacePass::FindPicture(const std::string& name) {
    // An empty name stands for the plain white picture, which the element's colour then paints.
    const Runtime::AtlasPicture* picture =
        Runtime::PictureAtlas::Instance().Find(name.empty() ? Runtime::PictureAtlas::White : name);
    // insert reports true only for a name not yet in the set, so a missing picture does not fill
    // the log frame after frame.
    if (!picture && missingPictures.insert(name).second)
        Runtime::Log::Error("No picture {0} in the interface atlas: it is not drawn", name);
    return picture;
}

void GlInterfacePass::AddImage(const Runtime::Image& image, const Runtime::InterfaceRect& rect,
                               const Quad& quad, Runtime::Color tint) {
    const Runtime::AtlasPicture* picture = FindPicture(image.picture);
    if (!picture) return;
    float progress = 1;
    // The picture decides the shape of the fill and the material its amount. Without "_Progress"
    // the fill becomes 0, which the shader shows whole.
    auto fill = static_cast<float>(picture->fill);
    if (image.material && image.material->HasFloat("_Progress"))
        progress = std::clamp(image.material->GetFloat("_Progress"), 0.0f, 1.0f);
    else
        fill = 0;
    const Runtime::Color color = Multiply(image.color, tint);
    Runtime::Vector2 uvMin{picture->uv.x, picture->uv.y};
    Runtime::Vector2 uvMax = uvMin + Runtime::Vector2(picture->uv.width, picture->uv.height);
    // A plain colour samples only the middle of the small white picture: stretched whole, its
    // soft rim would fade a large element towards its edges.
    if (image.picture.empty()) uvMin = uvMax = (uvMin + uvMax) * 0.5f;
    const Runtime::PictureBorder& border = picture->border;
    // With no border at all the nine parts would come down to the middle one, so a single quad
    // does the job.
    const bool sliced = image.type == Runtime::ImageType::Sliced &&
                        border.left + border.right + border.bottom + border.top > 0;
    if (!sliced) {
        AddQuad(quad, uvMin, uvMax, color, 0, fill, progress, Outline{});
        return;
    }
    // Nine parts: the border keeps its size in canvas units (at most half the element), the
    // middle row and column stretch.
    const Runtime::Vector2 size = quad.max - quad.min;
    const Runtime::Vector2 perUnit = glm::abs(rect.PixelsPerUnit());
    // A border of 20 units at 2 pixels per unit takes 40 pixels, but an element 60 wide caps it at
    // 30. Opposite borders then meet in the middle instead of overlapping.
    const Runtime::Vector2 low =
        glm::min(Runtime::Vector2(border.left, border.bottom) * perUnit, size * 0.5f);
    const Runtime::Vector2 high =
        glm::min(Runtime::Vector2(border.right, border.top) * perUnit, size * 0.5f);
    const Runtime::Vector2 pixels{static_cast<float>(picture->width),
                                  static_cast<float>(picture->height)};
    const Runtime::Vector2 uvSpan = uvMax - uvMin;
    const float xs[] = {quad.min.x, quad.min.x + low.x, quad.max.x - high.x, quad.max.x};
    const float ys[] = {quad.min.y, quad.min.y + low.y, quad.max.y - high.y, quad.max.y};
    // Borders are in picture pixels, so they become a share of the picture's span in the atlas: 16
    // of 64 pixels with a span of 0.25 puts the cut 0.0625 inside the edge. The cut ignores the
    // cap above, so a capped corner is squeezed, not cropped.
    const float us[] = {uvMin.x, uvMin.x + border.left / pixels.x * uvSpan.x,
                        uvMax.x - border.right / pixels.x * uvSpan.x, uvMax.x};
    const float vs[] = {uvMin.y, uvMin.y + border.bottom / pixels.y * uvSpan.y,
                        uvMax.y - border.top / pixels.y * uvSpan.y, uvMax.y};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Copying the quad keeps the element's pivot and angle, so the nine parts turn as one
            // piece.
            Quad part = quad;
            part.min = {xs[column], ys[row]};
            part.max = {xs[column + 1], ys[row + 1]};
            // Drops parts without area, such as the middle column when the borders meet or the
            // side of a zero border.
            if (part.max.x <= part.min.x || part.max.y <= part.min.y) continue;
            AddQuad(part, {us[column], vs[row]}, {us[column + 1], vs[row + 1]}, color, 0, 0, 1,
                    Outline{});
        }
}

void GlInterfacePass::AddRawImage(const Runtime::RawImage& image, const Quad& quad) {
    const Runtime::AtlasPicture* picture = FindPicture(image.texture);
    if (!picture) return;
    const Runtime::TextureRect& part = image.uvRect;
    // uvRect is relative to the picture, not the atlas: for a picture at 0.5 with width 0.25, a
    // part from 0.5 to 1 reads 0.625 to 0.75. Values outside 0 to 1 reach past the picture into
    // the rest of the atlas.
    const Runtime::Vector2 origin{picture->uv.x, picture->uv.y};
    const Runtime::Vector2 span{picture->uv.width, picture->uv.height};
    AddQuad(quad, origin + Runtime::Vector2(part.x, part.y) * span,
            origin + Runtime::Vector2(part.x + part.width, part.y + part.height) * span,
            image.color, 0, 0, 1, Outline{});
}

void GlInterfacePass::AddText(const Runtime::Text& text, const Runtime::InterfaceRect& rect,
                              const Quad& box) {
    // Text with a transparent body still goes on if its outline shows, as the rim can be drawn
    // alone.
    if (text.text.empty() || (text.color.a <= 0 && text.outlineColor.a <= 0)) return;
    const Runtime::Font* font = Runtime::FontLibrary::Find(text.font);
    if (!font) return;
    const Runtime::Vector2 perUnit = rect.PixelsPerUnit();
    const float pixelHeight = text.fontSize * std::abs(perUnit.y);
    // Also stops a font size of zero or less before it reaches the layout and the scale.
    if (pixelHeight <= 0.5f) return;
    layout.Layout(*font, text.text, pixelHeight, box.max - box.min, text.alignment, text.wrap,
                  text.lineSpacing);
    // Glyph sizes and offsets are measured at BaseSize, so text twice that height scales them by
    // 2. The outline width below is a share of the letter height and needs no such scale; its cap
    // of 0.45 keeps the rim's threshold at 0.05 or more, above the field's zero.
    const float scale = pixelHeight / Runtime::GlyphAtlas::BaseSize;
    // The field falls from 0.5 on the outline to 0 at Padding pixels (at BaseSize) outside.
    const Outline outline{text.outlineColor,
                          std::clamp(text.outlineWidth * Runtime::GlyphAtlas::BaseSize * 0.5f /
                                         static_cast<float>(Runtime::GlyphAtlas::Padding),
                                     0.0f, 0.45f)};
    for (const Runtime::PlacedGlyph& placed : layout.Glyphs()) {
        // Get can add a letter to the atlas, which Flush uploads before drawing. Skipping an empty
        // glyph shifts nothing, as the layout has already placed the others.
        const Runtime::AtlasGlyph* glyph = glyphs.Get(*font, placed.glyph);
        if (!glyph || glyph->empty) continue;
        // The copy keeps the text box's pivot, so all letters turn about one point rather than
        // each about itself.
        Quad quad = box;
        quad.min = box.min + placed.origin + glyph->offset * scale;
        quad.max = quad.min + glyph->size * scale;
        AddQuad(quad, glyph->uvMin, glyph->uvMax, text.color, 1, 0, 1, outline);
    }
}

void GlInterfacePass::AddQuad(const Quad& quad, Runtime::Vector2 uvMin, Runtime::Vector2 uvMax,
                              Runtime::Color color, float mode, float fill, float progress,
                              Outline outline) {
    if (color.a <= 0 && outline.color.a <= 0) return;
    // A width of 0 switches the rim off in the shader, so an invisible outline costs no blending
    // there.
    if (outline.color.a <= 0) outline.width = 0;
    // Turns counter-clockwise with y upwards: at 90 degrees a corner 10 to the right of the pivot
    // moves to 10 above it.
    const float c = std::cos(quad.angle), s = std::sin(quad.angle);
    auto corner = [&](float x, float y, float u, float v, float localU, float localV) {
        const Runtime::Vector2 d = Runtime::Vector2(x, y) - quad.pivot;
        const Runtime::Vector2 p =
            quad.pivot + Runtime::Vector2(d.x * c - d.y * s, d.x * s + d.y * c);
        vertices.push_back({p.x, p.y, u, v, color.r, color.g, color.b, color.a, localU, localV,
                            mode, fill, progress, outline.width, outline.color.r, outline.color.g,
                            outline.color.b, outline.color.a});
    };
    // Counter-clockwise from the lower left; the index pattern in Flush depends on these four
    // corners coming in this order. The last two values run 0 to 1 over the quad for the fill.
    corner(quad.min.x, quad.min.y, uvMin.x, uvMin.y, 0, 0);
    corner(quad.max.x, quad.min.y, uvMax.x, uvMin.y, 1, 0);
    corner(quad.max.x, quad.max.y, uvMax.x, uvMax.y, 1, 1);
    corner(quad.min.x, quad.max.y, uvMin.x, uvMax.y, 0, 1);
}

void GlInterfacePass::Flush() {
    // A canvas with nothing visible costs no draw call.
    if (vertices.empty()) return;
    // Unit 1 holds the letters (new ones are uploaded there), unit 0 the pictures.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, glyphsTexture);
    UploadGlyphs();
    glActiveTexture(GL_TEXTURE0);

    const std::size_t quads = vertices.size() / 4;
    // The indices depend only on the number of quads, so they are rebuilt just when that outgrows
    // the buffer. Doubling keeps this rare: 300 quads at a capacity of 256 make room for 512.
    if (quads > indexCapacity) {
        indexCapacity = std::max(quads, indexCapacity * 2);
        std::vector<GLuint> indices;
        indices.reserve(indexCapacity * 6);
        // Two triangles share the diagonal of each quad: quad 2 gives 8, 9, 10 and 10, 11, 8.
        for (GLuint q = 0; q < indexCapacity; ++q)
            for (GLuint k : {0u, 1u, 2u, 2u, 3u, 0u}) indices.push_back(q * 4 + k);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                     GL_STATIC_DRAW);
    }
    // This binding is not part of the vertex array, so it must be made before the vertex data is
    // sent.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    const std::size_t bytes = vertices.size() * sizeof(Vertex);
    if (bytes > vertexCapacity) {
        vertexCapacity = std::max(bytes, vertexCapacity * 2);
        // Passing null only reserves the larger store; the call below fills the part in use.
        // Capacity is counted in bytes here, in quads for the indices.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity), nullptr,
                     GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    ++drawCalls;
}

}  // namespace Backends
