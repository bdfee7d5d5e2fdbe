// Rendering data and the window backend's pure parts: textures and material properties,
// the view volume's test of boxes, the static chunks' runs, the frame limiter's choice of
// vertical sync and the addresses the desktop hands on.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "Runtime/Core/Errors.h"
#include "Runtime/Platform/AddressHandler.h"
#include "Runtime/Rendering/Material.h"
#include "Runtime/Rendering/Texture.h"
#include "glfw_gl/FrameLimiter.h"
#include "glfw_gl/Frustum.h"

using namespace Runtime;

TEST(Texture, HoldsExactlyItsPixels) {
    // A pixel takes four bytes, so 1 by 2 needs 8 and 2 by 2 needs 16, which makes 15 too short. A
    // size of 0 by 0 is refused even though its empty data would match.
    EXPECT_NO_THROW(Texture("Dot", 1, 2, std::vector<std::uint8_t>(8)));
    EXPECT_THROW(Texture("Short", 2, 2, std::vector<std::uint8_t>(15)), InvalidOperationError);
    EXPECT_THROW(Texture("Empty", 0, 0, {}), InvalidOperationError);
}

TEST(Material, TexturesTravelWithItsPrivateCopy) {
    auto paper = std::make_shared<Texture>("Paper", 1, 1, std::vector<std::uint8_t>(4, 255));
    Material board("Board");
    EXPECT_EQ(board.GetTexture("_MainTex"), nullptr);
    EXPECT_FALSE(board.HasColor("_Color"));
    board.SetTexture("_MainTex", paper);
    board.SetColor("_Color", {1, 0, 0, 1});
    auto own = board.Instance();
    EXPECT_EQ(own->Name(), "Board (Instance)");
    // The same pointer is expected: the copy has its own name and property set but shares the
    // texture itself.
    EXPECT_EQ(own->GetTexture("_MainTex"), paper);
    EXPECT_TRUE(own->HasColor("_Color"));
}

TEST(Frustum, TellsWhatTheCameraSees) {
    // Looking along +Z from the origin, 90 degrees wide, from 1 to 10 units.
    const Backends::Frustum view(glm::perspectiveLH_NO(glm::radians(90.0f), 1.0f, 1.0f, 10.0f));
    using Seen = Backends::Frustum::Seen;
    struct Case {
        Bounds box;
        Seen seen;
    };
    // At 90 degrees the half-width equals the depth. At depth 4 to 5 a box from x 8 to 9 lies
    // outside, while one from 3 to 6 crosses the edge.
    const Case cases[] = {
        {{{-1, -1, 4}, {1, 1, 5}}, Seen::Whole},
        {{{-1, -1, -5}, {1, 1, -4}}, Seen::None},  // behind
        {{{-1, -1, 11}, {1, 1, 12}}, Seen::None},  // beyond the far clip
        {{{8, -1, 4}, {9, 1, 5}}, Seen::None},     // off to the right
        {{{-1, -1, 9}, {1, 1, 11}}, Seen::Part},   // across the far clip
        {{{3, -1, 4}, {6, 1, 5}}, Seen::Part},     // across the right edge
    };
    for (const Case& c : cases) EXPECT_EQ(view.Sight(c.box), c.seen) << c.box.min.x << c.box.min.z;
}

TEST(Frustum, MovesBoxesWithTheirModel) {
    const Bounds local{{-1, 0, -1}, {1, 2, 1}};
    // The rotation applies first and maps (x, y) to (-y, x), so y from 0 to 2 becomes x from -2 to
    // 0; the shift by 10 then gives 8 to 10.
    const Matrix4 moved = glm::translate(Matrix4(1), Vector3(10, 0, 0)) *
                          glm::rotate(Matrix4(1), glm::radians(90.0f), Vector3(0, 0, 1));
    const Bounds world = Backends::Frustum::Transform(local, moved);
    EXPECT_NEAR(world.min.x, 8, 1e-5f);
    EXPECT_NEAR(world.max.x, 10, 1e-5f);
    EXPECT_NEAR(world.min.y, -1, 1e-5f);
    EXPECT_NEAR(world.max.y, 1, 1e-5f);
}

TEST(FrameLimiter, LeavesFastTargetsToVerticalSync) {
    struct Case {
        int target, refresh;
        bool vsync;
    };
    // Vertical sync is enough when the target is zero or negative, or at least the refresh rate.
    // At 30 on 60 Hz or 90 on 144 Hz it would run too fast.
    for (const Case c : {Case{-1, 60, true}, Case{0, 60, true}, Case{90, 60, true},
                         Case{60, 60, true}, Case{30, 60, false}, Case{90, 144, false}})
        EXPECT_EQ(Backends::FrameLimiter::UsesVsync(c.target, c.refresh), c.vsync)
            << c.target << " at " << c.refresh;
}

TEST(FrameLimiter, KeepsAFrameAtItsShareOfASecond) {
    Backends::FrameLimiter limiter;
    // The first call sets the starting point for the measured one. At 50 frames a second a frame
    // lasts 0.02 s; the bounds allow for timer error and a late wake-up.
    limiter.Wait(0);
    const float seconds = limiter.Wait(50);
    EXPECT_GE(seconds, 0.0195f);
    EXPECT_LE(seconds, 0.1f);
}

TEST(DesktopAddressHandler, HandsOnOnlyWebAddresses) {
    struct Case {
        const char* url;
        bool web;
    };
    const Case cases[] = {
        {"https://example.org/hexscape", true},
        {"http://example.org", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"--help", false},
        {"javascript:alert(1)", false},
        {"https://example.org/\nrm -rf ~", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Runtime::AddressHandler::IsWebAddress(c.url), c.web) << c.url;
}
