/*
 * Pins down how a URL is cut into segments and how it is matched against a path. The two are
 * independent: matching works on raw characters, so it knows nothing of segment borders.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UI/Router/RouteParser.h"

using UI::RouteParser;
using Segments = std::vector<std::string>;

TEST(RouteParser, SegmentsAreThePiecesBetweenSlashesWithoutEmptyOnes) {
    const RouteParser parser;
    EXPECT_EQ(parser.GetSegments("/a//b/"), (Segments{"a", "b"}));
    // A lone slash and an empty string both give an empty list, not a list holding one empty
    // string.
    EXPECT_EQ(parser.GetSegments("/"), Segments{});
    EXPECT_EQ(parser.GetSegments(""), Segments{});
    EXPECT_EQ(parser.GetSegments("settings/audio"), (Segments{"settings", "audio"}));
}

TEST(RouteParser, MatchingComparesCharactersExactlyOrAsAPrefix) {
    struct Case {
        const char* url;
        const char* path;
        bool exact;
        bool matches;
    };
    // A path of "/" is a prefix of each URL here, so it needs the exact flag to mean the root
    // alone.
    const Case cases[] = {
        {"/", "/", true, true},
        {"/settings", "/", true, false},
        {"/settings", "/", false, true},
        {"/gameover", "/game", false, true},  // characters, not segments
        {"/game/x", "/game", false, true},
        {"/game/x", "/game", true, false},
        {"/Game", "/game", false, false},  // case-sensitive
        {"/ga", "/game", false, false},
    };
    const RouteParser parser;
    for (const Case& c : cases)
        EXPECT_EQ(parser.Matches(c.url, c.path, c.exact), c.matches)
            << c.url << " against " << c.path << (c.exact ? " (exact)" : "");
}
