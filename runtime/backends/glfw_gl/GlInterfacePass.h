// The render pass that draws the interface over the scene: every switched-on canvas by
// sorting order, each element of its tree in hierarchy order (a node's image or raw image,
// then its text, then its children), with its colour and alpha. Pictures come from the
// picture atlas (built here on first use), letters from a glyph atlas of distance fields;
// images whose material has "_Progress" fill by it as their picture says (the ring around,
// bars from the left). Buttons show hover, press and switched-off looks. A node turned
// about the screen's normal turns its own quad about its pivot (a clock hand); its
// children are placed as if unturned. One draw call per canvas; the buffers are kept
// between frames, so a frame allocates nothing once they are large enough.
//
//   renderer.AddPass(std::make_unique<Backends::GlInterfacePass>());
#pragma once

#include <set>
#include <string>
#include <vector>

#include "Runtime/Core/Math.h"
#include "Runtime/UI/GlyphAtlas.h"
#include "Runtime/UI/TextLayout.h"
#include "glfw_gl/GL.h"
#include "glfw_gl/GlProgram.h"
#include "glfw_gl/RenderPass.h"

namespace Runtime {
class Canvas;
class Image;
class InterfaceRect;
class RawImage;
class SceneObject;
class Text;
struct AtlasPicture;
}  // namespace Runtime

namespace Backends {

class GlInterfacePass : public RenderPass {
public:
    // Needs a current GL context.
    GlInterfacePass();
    ~GlInterfacePass() override;
    GlInterfacePass(const GlInterfacePass&) = delete;
    GlInterfacePass& operator=(const GlInterfacePass&) = delete;

    void Draw(const FrameTarget& target) override;

    // Draw calls issued by the last Draw (for tests and benchmarks).
    int DrawCalls() const { return drawCalls; }

private:
    struct Vertex {
        float x, y;            // screen pixels
        float u, v;            // atlas coordinates
        float r, g, b, a;      // colour, straight alpha
        float localU, localV;  // 0..1 across the element, for fills
        float mode;            // 0 picture, 1 letter
        float fill;            // PictureFill
        float progress;        // fill amount
        float outlineWidth;    // letters: in distance-field units
        float outlineR, outlineG, outlineB, outlineA;
    };
    // An element's quad: its screen rectangle, turned by `angle` radians about `pivot`.
    struct Quad {
        Runtime::Vector2 min, max, pivot;
        float angle = 0;
    };

    void DrawCanvas(Runtime::Canvas& canvas);
    void DrawNode(Runtime::SceneObject& node, float angle);
    void AddImage(const Runtime::Image& image, const Runtime::InterfaceRect& rect, const Quad& quad,
                  Runtime::Color tint);
    void AddRawImage(const Runtime::RawImage& image, const Quad& quad);
    void AddText(const Runtime::Text& text, const Runtime::InterfaceRect& rect, const Quad& quad);
    // A letter's look beyond its colour.
    struct Outline {
        Runtime::Color color{0, 0, 0, 0};
        float width = 0;
    };
    void AddQuad(const Quad& quad, Runtime::Vector2 uvMin, Runtime::Vector2 uvMax,
                 Runtime::Color color, float mode, float fill, float progress, Outline outline);
    const Runtime::AtlasPicture* FindPicture(const std::string& name);
    void Flush();
    void UploadPictures();
    void UploadGlyphs();

    GlProgram program;
    GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    GLuint picturesTexture = 0, glyphsTexture = 0;
    GLint screenSizeLocation = -1;
    int picturesVersion = -1;
    std::size_t indexCapacity = 0, vertexCapacity = 0;
    std::vector<Vertex> vertices;
    std::vector<Runtime::Canvas*> canvases;
    Runtime::GlyphAtlas glyphs;
    Runtime::TextLayout layout;
    std::set<std::string> missingPictures;  // reported once each
    int drawCalls = 0;
};

}  // namespace Backends
