// Packing pictures and glyphs into their atlases: nothing overlaps, what does not fit is
// reported once and left out, and the rest is still there.
#include <gtest/gtest.h>

#include "Runtime/Core/Log.h"
#include "Runtime/UI/FontLibrary.h"
#include "Runtime/UI/GlyphAtlas.h"
#include "Runtime/UI/PictureAtlas.h"
#include "Runtime/UI/ShelfPacker.h"

using namespace Runtime;

TEST(ShelfPackerTest, RowsFillLeftToRightThenStackAndStopWhenFull) {
    ShelfPacker packer(100, 50, 2);
    struct Case {
        int width, height;
        bool fits;
        int x, y;
    };
    const Case cases[] = {
        {40, 20, true, 2, 2},    // first row
        {40, 10, true, 44, 2},   // beside it
        {40, 10, true, 2, 24},   // no room left in the row: a new one above the tallest
        {97, 5, false, 0, 0},    // wider than the area with its gaps
        {30, 30, false, 0, 0},   // higher than what is left
        {50, 20, true, 44, 24},  // smaller ones still fit
    };
    for (const Case& c : cases) {
        const auto spot = packer.Place(c.width, c.height);
        ASSERT_EQ(spot.has_value(), c.fits) << c.width << "x" << c.height;
        if (!spot) continue;
        EXPECT_EQ(spot->x, c.x);
        EXPECT_EQ(spot->y, c.y);
    }
}

TEST(PictureAtlasTest, APictureTooLargeIsReportedAndTheOthersArePacked) {
    LogCapture log;
    PictureAtlas atlas(256);
    atlas.Register("Red", 40, 30, [](Painter& p) { p.Rect({0, 0}, {1, 1}, {1, 0, 0, 1}); });
    atlas.Register("Huge", 300, 10, [](Painter&) {});
    atlas.Build();
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("Huge"), std::string::npos);
    EXPECT_EQ(atlas.Find("Huge"), nullptr);
    EXPECT_EQ(atlas.Find("Unknown"), nullptr);
    const AtlasPicture* red = atlas.Find("Red");
    ASSERT_NE(red, nullptr);
    ASSERT_NE(atlas.Find(PictureAtlas::White), nullptr);
    // Its pixels are where its rectangle says, in 0..1 of the atlas too.
    const std::size_t inside =
        (static_cast<std::size_t>(red->y + 15) * atlas.Width() + red->x + 20) * 4;
    EXPECT_EQ(atlas.Pixels()[inside], 255);
    EXPECT_EQ(atlas.Pixels()[inside + 1], 0);
    EXPECT_FLOAT_EQ(red->uv.width, 40.0f / atlas.Width());
    EXPECT_FLOAT_EQ(red->uv.y, static_cast<float>(red->y) / atlas.Height());
}

TEST(GlyphAtlasTest, AFullAtlasDrawsNoMoreLettersAndSaysSoOnce) {
    const Font* font = FontLibrary::Find("DejaVuSans");
    ASSERT_NE(font, nullptr);
    LogCapture log;
    GlyphAtlas glyphs(128);  // room for a handful of letters
    int placed = 0, refused = 0;
    for (char32_t c = U'A'; c <= U'Z'; ++c)
        (glyphs.Get(*font, font->GlyphIndex(c)) ? placed : refused)++;
    EXPECT_GT(placed, 3);
    EXPECT_GT(refused, 0);
    EXPECT_EQ(log.Errors().size(), 1u);
    // What was placed is still there, and a space takes no room at all.
    EXPECT_NE(glyphs.Get(*font, font->GlyphIndex(U'A')), nullptr);
    const AtlasGlyph* space = glyphs.Get(*font, font->GlyphIndex(U' '));
    ASSERT_NE(space, nullptr);
    EXPECT_TRUE(space->empty);
    EXPECT_TRUE(glyphs.IsDirty());
    EXPECT_EQ(glyphs.DirtyRows().first, 1);
}
