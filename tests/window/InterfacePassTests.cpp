// Draws small canvases through the interface pass into an off-screen framebuffer of a
// hidden GLFW window and checks the pixels of the regions that matter. Run under
// xvfb-run where there is no display.
// GL first (the backend's one GL include), then GLFW without a GL header of its own.
#include "glfw_gl/GL.h"
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ContentAssets.h"
#include "Runtime/Platform/Input.h"
#include "Runtime/Platform/Screen.h"
#include "Runtime/Rendering/Material.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/Scene/World.h"
#include "Runtime/UI/Button.h"
#include "Runtime/UI/Canvas.h"
#include "Runtime/UI/CanvasScaler.h"
#include "Runtime/UI/Image.h"
#include "Runtime/UI/InterfaceRect.h"
#include "Runtime/UI/PictureAtlas.h"
#include "Runtime/UI/RawImage.h"
#include "Runtime/UI/Text.h"
#include "glfw_gl/GlInterfacePass.h"
#include "window/AllocationCounter.h"

using namespace Runtime;

namespace {

constexpr int width = 320, height = 240;
constexpr float background = 0.2f;

struct Pixel {
    int r, g, b;
};

}  // namespace

class InterfacePassTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(glfwInit()) << "no display: run under xvfb-run -a";
        glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
        glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
        glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
        window = glfwCreateWindow(width, height, "Interface pass", nullptr, nullptr);
        ASSERT_NE(window, nullptr);
        glfwMakeContextCurrent(window);
        Content::ContentAssets::Register();
    }
    static void TearDownTestSuite() {
        glfwDestroyWindow(window);
        glfwTerminate();
    }

    InterfacePassTest() {
        World::Reset();
        Input::Reset();
        Screen::SetSize(width, height);
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &colorBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  colorBuffer);
        pass = std::make_unique<Backends::GlInterfacePass>();
    }
    ~InterfacePassTest() override {
        pass.reset();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteRenderbuffers(1, &colorBuffer);
        glDeleteFramebuffers(1, &framebuffer);
        World::Reset();
    }

    // A canvas laid out for 640x480, so everything is drawn at half its size.
    SceneObject& MakeCanvas(int sortingOrder = 0) {
        SceneObject& root = SceneObject::Create("Canvas");
        auto& rect = root.AddComponent<InterfaceRect>();
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.size = {0, 0};
        root.AddComponent<CanvasScaler>().referenceResolution = {640, 480};
        root.AddComponent<Canvas>().sortingOrder = sortingOrder;
        return root;
    }
    static SceneObject& Element(SceneObject& parent, const char* name, Vector2 anchor,
                                Vector2 size) {
        SceneObject& node = SceneObject::Create(name, &parent);
        auto& rect = node.AddComponent<InterfaceRect>();
        rect.anchorMin = rect.anchorMax = anchor;
        rect.size = size;
        return node;
    }

    void Render(const char* shot = nullptr) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glClearColor(background, background, background, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        pass->Draw({width, height, 1});
        pixels.assign(static_cast<std::size_t>(width) * height * 4, 0);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        if (shot) {
            // GL reads the bottom row first; the file starts at the top.
            std::vector<std::uint8_t> rows(pixels.size());
            for (int y = 0; y < height; ++y)
                std::copy_n(&pixels[static_cast<std::size_t>(height - 1 - y) * width * 4],
                            width * 4, &rows[static_cast<std::size_t>(y) * width * 4]);
            stbi_write_png(shot, width, height, 4, rows.data(), width * 4);
        }
    }
    // Screen pixels, origin bottom-left.
    Pixel At(int x, int y) const {
        const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2]};
    }
    // Pixels in the rectangle whose colour passes the test.
    template <typename Test>
    int Count(int x0, int y0, int x1, int y1, Test test) const {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) count += test(At(x, y)) ? 1 : 0;
        return count;
    }

    inline static GLFWwindow* window = nullptr;
    GLuint framebuffer = 0, colorBuffer = 0;
    std::unique_ptr<Backends::GlInterfacePass> pass;
    std::vector<std::uint8_t> pixels;
};

TEST_F(InterfacePassTest, DrawsAnImageAButtonAndCyrillicTextWhereTheirRectanglesAre) {
    SceneObject& canvas = MakeCanvas();
    // At half size: the tile's 200 units are 100 pixels around (80, 120).
    SceneObject& tile = Element(canvas, "Tile", {0.25f, 0.5f}, {200, 200});
    auto& tileImage = tile.AddComponent<Image>();
    tileImage.picture = "Icons/Tile";
    tileImage.color = {0.9f, 0.2f, 0.1f, 1};
    // A 100x50 pixel button around (240, 168).
    SceneObject& buttonNode = Element(canvas, "Button", {0.75f, 0.7f}, {200, 100});
    auto& buttonImage = buttonNode.AddComponent<Image>();
    buttonImage.picture = "Buttons/Rounded";
    buttonImage.color = {0.2f, 0.4f, 0.9f, 1};
    buttonNode.AddComponent<Button>();
    // Text in the box 140x50 pixels around (240, 60).
    SceneObject& label = Element(canvas, "Label", {0.75f, 0.25f}, {280, 100});
    auto& text = label.AddComponent<Text>();
    text.text = "Привет";
    text.fontSize = 56;
    text.color = {0.3f, 0.95f, 0.3f, 1};

    Render("interface-pass.png");
    EXPECT_EQ(pass->DrawCalls(), 1);

    const Pixel tileCentre = At(80, 120);
    EXPECT_GT(tileCentre.r, 200);
    EXPECT_LT(tileCentre.g, 80);
    const Pixel buttonCentre = At(240, 170);
    EXPECT_GT(buttonCentre.b, 180);
    EXPECT_LT(buttonCentre.r, 80);
    // Outside every element: the background.
    EXPECT_EQ(At(160, 230).r, 51);
    EXPECT_EQ(At(10, 10).g, 51);

    auto green = [](Pixel p) { return p.g > 150 && p.r < 120; };
    const int letters = Count(170, 35, 310, 85, green);
    EXPECT_GT(letters, 300) << "the text is drawn in its box";
    EXPECT_EQ(Count(0, 0, width, 35, green) + Count(0, 85, width, height, green), 0)
        << "and nowhere else above or below it";
}

TEST_F(InterfacePassTest, ButtonsShowHoverPressAndSwitchedOffLooks) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& node = Element(canvas, "Button", {0.5f, 0.5f}, {200, 100});
    auto& image = node.AddComponent<Image>();
    image.picture = "White";
    image.color = {0.2f, 0.4f, 1.0f, 1};
    auto& button = node.AddComponent<Button>();
    Input::SetMousePosition({10, 10});

    auto blueAtCentre = [&] {
        Render();
        return At(160, 120).b;
    };
    const int normal = blueAtCentre();
    Input::SetMousePosition({160, 120});
    const int hovered = blueAtCentre();
    button.OnPointerDown({});
    const int pressed = blueAtCentre();
    button.OnPointerUp({});
    button.interactable = false;
    const int off = blueAtCentre();

    EXPECT_EQ(normal, 255);
    EXPECT_LT(hovered, normal);
    EXPECT_LT(pressed, hovered);
    EXPECT_LT(off, hovered);  // half transparent over the grey background
    EXPECT_GT(At(160, 120).r, 51 * 0.5f + 0.2f * 255 * 0.78f * 0.5f - 3);
}

TEST_F(InterfacePassTest, RingAndClockFillAroundFromTheTopByTheirMaterialsProgress) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& node = Element(canvas, "Ring", {0.5f, 0.5f}, {400, 400});  // 200 px
    auto& ring = node.AddComponent<Image>();
    ring.picture = "Icons/Ring";
    ring.material = std::make_shared<Material>("Ring");
    // 78 of 200 px from the centre: inside the ring's band (and inside the clock's
    // face, short of its rim).
    auto onRing = [&](float degreesFromTop) {
        const float a = glm::radians(degreesFromTop);
        return At(160 + static_cast<int>(78 * std::sin(a)),
                  120 + static_cast<int>(78 * std::cos(a)));
    };
    struct Case {
        float progress;
        std::vector<float> drawn, empty;
    };
    const Case cases[] = {
        {0.0f, {}, {10, 90, 180, 270}},
        {0.3f, {10, 45, 90}, {135, 180, 270}},
        {0.75f, {10, 90, 180, 260}, {280, 320}},
        {1.0f, {10, 90, 180, 270, 350}, {}},
    };
    for (const Case& c : cases) {
        ring.material->SetFloat("_Progress", c.progress);
        Render();
        for (float angle : c.drawn)
            EXPECT_GT(onRing(angle).r, 200) << c.progress << " at " << angle;
        for (float angle : c.empty) EXPECT_EQ(onRing(angle).r, 51) << c.progress << " at " << angle;
    }
    // The clock fills the other way round, towards where its hand turns.
    ring.picture = "Icons/Clock";
    ring.material->SetFloat("_Progress", 0.3f);
    Render();
    for (float angle : {350.0f, 315.0f, 270.0f}) EXPECT_GT(onRing(angle).r, 200) << angle;
    for (float angle : {10.0f, 90.0f, 180.0f}) EXPECT_EQ(onRing(angle).r, 51) << angle;
}

TEST_F(InterfacePassTest, HigherSortingOrderDrawsAboveThenTheCanvasSwitchedOnLater) {
    SceneObject& top = MakeCanvas(5);
    SceneObject& bottom = MakeCanvas(0);
    for (auto [canvas, color] :
         {std::pair{&top, Color{1, 0, 0, 1}}, {&bottom, Color{0, 0, 1, 1}}}) {
        auto& image = Element(*canvas, "Cover", {0.5f, 0.5f}, {200, 200}).AddComponent<Image>();
        image.color = color;
    }
    Render();
    EXPECT_EQ(pass->DrawCalls(), 2);
    EXPECT_EQ(At(160, 120).r, 255);
    EXPECT_EQ(At(160, 120).b, 0);
    // Of equal orders, the canvas switched on later is above (as the pointer hits it first).
    top.GetComponent<Canvas>()->sortingOrder = 0;
    Render();
    EXPECT_EQ(At(160, 120).b, 255);
    top.SetActive(false);
    top.SetActive(true);
    Render();
    EXPECT_EQ(At(160, 120).r, 255);
}

TEST_F(InterfacePassTest, RawImagesShowTheirTextureRectangleOfAFlag) {
    SceneObject& canvas = MakeCanvas();
    // The Ukrainian flag: blue over yellow. Its lower half alone fills the element.
    auto& flag = Element(canvas, "Flag", {0.5f, 0.5f}, {300, 200}).AddComponent<RawImage>();
    flag.texture = "Flags/Ukrainian";
    Render();
    const Pixel whole = At(160, 90);  // lower part of the element: yellow
    EXPECT_GT(whole.r, 200);
    EXPECT_GT(whole.g, 150);
    EXPECT_LT(whole.b, 60);
    flag.uvRect = {0, 0.5f, 1, 0.5f};  // the upper (blue) half only
    Render();
    const Pixel upper = At(160, 90);
    EXPECT_LT(upper.r, 40);
    EXPECT_GT(upper.b, 150);
}

TEST_F(InterfacePassTest, AnOutlineRimsTheLettersInItsColour) {
    SceneObject& canvas = MakeCanvas();
    auto& text = Element(canvas, "Label", {0.5f, 0.5f}, {600, 300}).AddComponent<Text>();
    text.text = "ШЖ";
    text.fontSize = 160;
    auto dark = [](Pixel p) { return p.r < 30; };
    auto white = [](Pixel p) { return p.r > 240; };
    Render();
    const int letters = Count(0, 0, width, height, white);
    EXPECT_GT(letters, 1000);
    EXPECT_EQ(Count(0, 0, width, height, dark), 0);
    text.outlineColor = {0, 0, 0, 1};
    Render("interface-outline.png");
    EXPECT_GT(Count(0, 0, width, height, dark), letters / 8);
    EXPECT_GT(Count(0, 0, width, height, white), letters * 3 / 4);  // the letters stay
}

TEST_F(InterfacePassTest, AFrameAllocatesNothingOnceWarm) {
    SceneObject& canvas = MakeCanvas();
    for (int i = 0; i < 20; ++i) {
        SceneObject& row = Element(canvas, "Row", {0.5f, 0.05f * static_cast<float>(i)}, {400, 40});
        row.AddComponent<Image>().picture = "Bars/Progress";
        auto& label = row.AddComponent<Text>();
        label.text = "Достижение " + std::to_string(i);
        label.fontSize = 20;
        label.outlineColor = {0, 0, 0, 1};
    }
    // The first frames make the buffers and the letters (and the driver its shaders).
    for (int i = 0; i < 3; ++i) Render();
    const std::size_t before = AllocationCounter::Count();
    for (int i = 0; i < 3; ++i) pass->Draw({width, height, 1});
    EXPECT_EQ(AllocationCounter::Count(), before);
    EXPECT_EQ(pass->DrawCalls(), 1);
}

TEST_F(InterfacePassTest, ASlicedImageKeepsItsBorderAtItsSize) {
    // A white square in a black frame, 4 of its 32 pixels wide, in a border of 8.
    PictureAtlas::Instance().Register("Test/Frame", 32, 32,
                                      [](Painter& p) {
                                          p.Rect({0, 0}, {1, 1}, {0, 0, 0, 1});
                                          p.Rect({0.125f, 0.125f}, {0.875f, 0.875f}, {1, 1, 1, 1});
                                      },
                                      PictureFill::None, {8, 8, 8, 8});
    PictureAtlas::Instance().Build();
    SceneObject& canvas = MakeCanvas();
    // 100 x 50 pixels from (110, 95): the frame is 2 pixels sliced, 12.5 stretched.
    auto& image = Element(canvas, "Frame", {0.5f, 0.5f}, {200, 100}).AddComponent<Image>();
    image.picture = "Test/Frame";
    struct Case {
        ImageType type;
        int at6;  // 6 pixels in from the left edge, at mid height: frame or middle
    };
    for (const Case& c : {Case{ImageType::Simple, 0}, Case{ImageType::Sliced, 255}}) {
        image.type = c.type;
        Render();
        EXPECT_NEAR(At(110 + 6, 120).r, c.at6, 2);
        EXPECT_LT(At(110 + 1, 120).r, 20);  // the frame itself
        EXPECT_EQ(At(160, 120).r, 255);     // the middle
    }
}

// A plain colour over the whole canvas is the same colour out to its edges: its tiny
// square is not stretched so far that its filtered rim shows.
TEST_F(InterfacePassTest, APlainColourFillsItsRectangleToTheEdges) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& cover = SceneObject::Create("Cover", &canvas);
    auto& rect = cover.AddComponent<InterfaceRect>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.size = {0, 0};
    cover.AddComponent<Image>().color = {0.9f, 0.1f, 0.1f, 1};
    Render();
    const auto red = [](const Pixel& p) { return p.r > 225 && p.g < 30 && p.b < 30; };
    EXPECT_EQ(Count(0, 0, width, height, red), width * height);
}
