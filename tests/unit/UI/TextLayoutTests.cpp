// Text measured, wrapped and aligned with the real DejaVu font, and the glyphs that the
// nine string tables need.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Runtime/Core/Log.h"
#include "Runtime/UI/FontLibrary.h"
#include "Runtime/UI/TextLayout.h"

using namespace Runtime;

namespace {

// Looks the font up afresh for each test. The fatal assertion in SetUp keeps a test body from
// running, and from dereferencing a null font, when the font is not installed.
class TextLayoutTest : public testing::Test {
protected:
    void SetUp() override {
        font = FontLibrary::Find("DejaVuSans");
        ASSERT_NE(font, nullptr) << "fonts-dejavu-core is needed";
    }
    // The width of one line of text.
    float Width(std::string_view text) {
        // Wrapping is off, so the text stays on one line whatever its length. The call replaces
        // what the shared layout held, so lines and glyphs of an earlier Layout are gone after
        // measuring.
        layout.Layout(*font, text, size, {10000, 100}, {}, false, 1);
        return layout.Size().x;
    }

    static constexpr float size = 32;
    const Font* font = nullptr;
    TextLayout layout;
};

TEST_F(TextLayoutTest, WidthsAddUpAndGrowWithTheSize) {
    const float hello = Width("Hello");
    EXPECT_GT(hello, 60);
    EXPECT_LT(hello, 100);
    // Two words are as wide as twice one word plus the advance of a single space at the same size,
    // give or take 1.5.
    EXPECT_NEAR(Width("Hello Hello"), 2 * hello + font->Advance(font->GlyphIndex(U' '), size),
                1.5f);
    EXPECT_EQ(Width("Hello  "), hello);  // trailing spaces take no room
    // Width is tied to the fixture's size, so doubling the size needs a direct call.
    layout.Layout(*font, "Hello", 2 * size, {10000, 100}, {}, false, 1);
    EXPECT_NEAR(layout.Size().x, 2 * hello, 1);
    EXPECT_EQ(Width(""), 0);
    // This reads the layout left by Width("") just above: an empty text still has one line, of
    // zero width.
    EXPECT_EQ(layout.Lines().size(), 1u);
}

TEST_F(TextLayoutTest, LinesBreakAtSpacesAtNewLinesAndInsideWordsTooLong) {
    // Box widths come from measured text, so the expected breaks hold without hard-coded font
    // metrics. A box of oneTwo + 2 takes "one two" (7 glyphs) but not the next word, which goes to
    // a second line of 5; the space between them counts in neither.
    const float oneTwo = Width("one two");
    struct Case {
        const char* text;
        float width;
        bool wrap;
        // New lines are not counted as glyphs, so the blank line in "one\n\ntwo" has length 0.
        // They break the text even with wrapping off.
        std::vector<std::size_t> lineLengths;  // in glyphs
    };
    const Case cases[] = {
        {"one two three", oneTwo + 2, true, {7, 5}},
        {"one two three", 10000, true, {13}},
        {"one two three", oneTwo + 2, false, {13}},
        {"one\ntwo", 10000, true, {3, 3}},
        {"one\n\ntwo", 10000, false, {3, 0, 3}},
        {"mmmmmmmm", Width("mmm") + 1, true, {3, 3, 2}},
        {"a   b", Width("a") + 1, true, {1, 1}},  // the spaces at a break are dropped
    };
    for (const Case& c : cases) {
        layout.Layout(*font, c.text, size, {c.width, 200}, {}, c.wrap, 1);
        std::vector<std::size_t> lengths;
        for (const TextLine& line : layout.Lines()) lengths.push_back(line.count);
        EXPECT_EQ(lengths, c.lineLengths) << c.text << " in " << c.width;
        // A line of one glyph cannot be broken further and may stick out of a narrow box, and
        // unwrapped text ignores the width, so neither is held to the limit.
        for (const TextLine& line : layout.Lines())
            if (c.wrap && line.count > 1) {
                EXPECT_LE(line.width, c.width) << c.text;
            }
    }
}

TEST_F(TextLayoutTest, LinesAlignInsideTheBox) {
    const Vector2 box{300, 200};
    const float width = Width("Ab");
    const float ascent = font->Ascent(size), descent = font->Descent(size);
    struct Case {
        TextAlignment alignment;
        float x, baseline;
    };
    // The y axis points up from the bottom of the box. With an ascent of 30 and a descent of 8 in
    // the box of height 200, the baselines would be 170 at the top, (200 + 38) / 2 - 30 = 89 in
    // the middle and 8 at the bottom.
    const Case cases[] = {
        {{HorizontalAlign::Left, VerticalAlign::Top}, 0, box.y - ascent},
        {{HorizontalAlign::Center, VerticalAlign::Middle},
         (box.x - width) / 2,
         (box.y + ascent + descent) / 2 - ascent},
        {{HorizontalAlign::Right, VerticalAlign::Bottom}, box.x - width, descent},
    };
    for (const Case& c : cases) {
        layout.Layout(*font, "Ab", size, box, c.alignment, true, 1);
        ASSERT_EQ(layout.Glyphs().size(), 2u);
        EXPECT_NEAR(layout.Glyphs()[0].origin.x, c.x, 0.01f);
        EXPECT_NEAR(layout.Glyphs()[0].origin.y, c.baseline, 0.01f);
    }
    // Two lines: the second one line height lower, and each line centred on its own.
    layout.Layout(*font, "Ab\nA", size, box, {HorizontalAlign::Center, VerticalAlign::Top}, true,
                  1.5f);
    ASSERT_EQ(layout.Lines().size(), 2u);
    EXPECT_NEAR(layout.Lines()[0].baseline - layout.Lines()[1].baseline,
                font->LineHeight(size) * 1.5f, 0.01f);
    EXPECT_NEAR(layout.Glyphs()[2].origin.x, (box.x - Width("A")) / 2, 0.01f);
}

TEST_F(TextLayoutTest, MalformedUtf8ReadsAsReplacementCharacters) {
    std::vector<char32_t> decoded;
    // The bytes D0 96 are a valid pair. FF can never occur in UTF-8, and E2 82 is a three-byte
    // sequence without its last byte; each of these three bytes gives a replacement character of
    // its own.
    TextLayout::Decode("a\xD0\x96\xFF\xE2\x82", decoded);
    EXPECT_EQ(decoded, (std::vector<char32_t>{U'a', U'Ж', 0xFFFD, 0xFFFD, 0xFFFD}));
}

TEST_F(TextLayoutTest, EveryStringOfEveryTableHasItsGlyphs) {
    std::vector<char32_t> codePoints;
    int tables = 0;
    for (const auto& file : std::filesystem::directory_iterator(
             std::string(HEXSCAPE_SOURCE_ASSETS) + "/Localization")) {
        // Counts files, one per language, while `table` below is a named group of strings inside a
        // file.
        ++tables;
        const nlohmann::json json = nlohmann::json::parse(std::ifstream(file.path()));
        for (const auto& [table, strings] : json.at("tables").items())
            for (const auto& [key, value] : strings.items()) {
                TextLayout::Decode(value.get<std::string>(), codePoints);
                for (char32_t c : codePoints) {
                    // A new line breaks the line in the layout and is never drawn, so the font
                    // needs no glyph for it.
                    if (c == U'\n') continue;
                    EXPECT_TRUE(font->HasGlyph(c))
                        << file.path().filename() << " " << table << "." << key << ": U+"
                        << std::hex << static_cast<unsigned>(c);
                }
            }
    }
    // Without this count an empty folder would pass, since the loop would check nothing.
    EXPECT_EQ(tables, 9);
    EXPECT_TRUE(font->HasGlyph(U'Ω'));  // Greek too
}

TEST(FontLibraryTest, AMissingFontIsOneErrorLineAndNoFont) {
    LogCapture log;
    // The result is null both times, but only one error is expected from the two lookups:
    // repeating a failed lookup must not fill the log.
    EXPECT_EQ(FontLibrary::Find("NoSuchFont"), nullptr);
    EXPECT_EQ(FontLibrary::Find("NoSuchFont"), nullptr);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("Font NoSuchFont not found"), std::string::npos);
}

}  // namespace
