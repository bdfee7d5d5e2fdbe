/*
 * Covers the sections on a tile's edges and the tile types. The first tests compare sections built
 * in code: whether two may touch, whether they are the same, and the order of the six edge
 * directions. The later ones write small JSON assets, load them through the resource system and
 * check the authored values, the defaults for omitted fields and the refusal of a negative score.
 */
#include <gtest/gtest.h>

#include "Definitions/CellSection.h"
#include "Definitions/CellType.h"
#include "Runtime/Resources/AssetReader.h"
#include "support/TempAssets.h"
#include "support/TestCells.h"

namespace {

TEST(CellSection, MatchesFollowsTheStrictSectionTableInBothDirections) {
    TestSections s;
    // A separate object with the same name as the fixture's river, so a comparison by address
    // would fail the last case.
    const CellSection otherRiver{"River", SectionType::River, true};
    struct Case {
        const CellSection* a;
        const CellSection* b;
        bool matches;
    };
    // Two plain sections match whatever their names, and a plain one matches an absent edge. As
    // soon as one side is strict, the names must be equal, so a strict section never matches an
    // absent edge.
    const Case cases[] = {
        {&s.farm, nullptr, true},       // plain against an absent edge
        {&s.river, nullptr, false},     // strict against an absent edge
        {&s.farm, &s.forest, true},     // plain against another plain kind
        {&s.farm, &s.farm, true},       //
        {&s.forest, &s.river, false},   // plain against strict of another name
        {&s.river, &s.road, false},     // strict against strict of another name
        {&s.river, &otherRiver, true},  // strict against strict of the same name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a->Name() + " / " + (c.b ? c.b->Name() : "absent"));
        EXPECT_EQ(c.a->Matches(c.b), c.matches);
        // The reverse question can only be put to a section that exists; where it can, the answer
        // must be the same.
        if (c.b) {
            EXPECT_EQ(c.b->Matches(c.a), c.matches);
        }
    }
    // A plain section with a strict one's name matches it (the names decide).
    const CellSection plainRiver{"River", SectionType::River, false};
    EXPECT_TRUE(plainRiver.Matches(&s.river));
    EXPECT_TRUE(s.river.Matches(&plainRiver));
}

TEST(CellSection, SameAsComparesNamesOnly) {
    TestSections s;
    // The name is shared but the section type differs, and the two still count as the same.
    const CellSection twin{"Forest", SectionType::Farm};
    EXPECT_TRUE(s.forest.SameAs(&twin));
    EXPECT_FALSE(s.forest.SameAs(&s.farm));
    EXPECT_FALSE(s.forest.SameAs(nullptr));
    // The comparison is case-sensitive.
    const CellSection lower{"forest", SectionType::Forest};
    EXPECT_FALSE(s.forest.SameAs(&lower));
    EXPECT_EQ(s.forest.ToString(), "Forest");
}

TEST(CellSection, DirectionsRunClockwiseFromNorth) {
    const auto& d = CellSection::Directions();
    const Data::Point expected[] = {{0, -1}, {1, -1}, {1, 0}, {0, 1}, {-1, 1}, {-1, 0}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(d[i], expected[i]);
        // One step in the table equals one clockwise turn, so code may use index arithmetic and
        // GetClockWise interchangeably.
        EXPECT_EQ(d[i].GetClockWise(), d[(i + 1) % 6]);
    }
}

TEST(CellSection, ReadsItsAuthoredFieldsAndDefaults) {
    TempAssets assets;
    // Sets each optional field to something other than its default, so a field that was not read
    // would be noticed.
    assets.Write("DataObjects/Cell Sections/River",
                 R"({"type": "CellSection", "sectionType": "River", "selfConnectedOnly": true,
                     "icon": "River", "iconColor": "#3080FF"})");
    assets.Write("DataObjects/Cell Sections/Farm",
                 R"({"type": "CellSection", "sectionType": "Farm"})");
    auto river = Runtime::Resources::Load<CellSection>("DataObjects/Cell Sections/River");
    ASSERT_NE(river, nullptr);
    EXPECT_EQ(river->Name(), "River");
    EXPECT_EQ(river->SectionType(), SectionType::River);
    EXPECT_TRUE(river->SelfConnectedOnly());
    EXPECT_EQ(river->Icon(), "River");
    // The last colour byte, FF, is 255, which scales to 1.0.
    EXPECT_FLOAT_EQ(river->IconColor().b, 1.0f);
    auto farm = Runtime::Resources::Load<CellSection>("DataObjects/Cell Sections/Farm");
    EXPECT_FALSE(farm->SelfConnectedOnly());
    // Without an authored colour the icon is opaque green.
    EXPECT_EQ(farm->IconColor(), glm::vec4(0, 1, 0, 1));
}

TEST(CellType, DefaultsToTenAndTenAndRejectsNegativePoints) {
    // These defaults hold for an object built in code; the Common asset below shows that omitted
    // JSON fields give the same values.
    EXPECT_EQ(CellType().PlacementPoints(), 10);
    EXPECT_EQ(CellType().AdjustPlacementPoints(), 10);
    TempAssets assets;
    assets.Write("DataObjects/Cell Types/Common", R"({"type": "CellType"})");
    assets.Write("DataObjects/Cell Types/Rare",
                 R"({"type": "CellType", "placementPoints": 40, "adjustPlacementPoints": 25})");
    // Writing the bad file raises nothing; the error comes when it is loaded.
    assets.Write("DataObjects/Cell Types/Broken", R"({"type": "CellType", "placementPoints": -5})");
    auto common = Runtime::Resources::Load<CellType>("DataObjects/Cell Types/Common");
    EXPECT_EQ(common->PlacementPoints(), 10);
    EXPECT_EQ(common->AdjustPlacementPoints(), 10);
    auto rare = Runtime::Resources::Load<CellType>("DataObjects/Cell Types/Rare");
    EXPECT_EQ(rare->PlacementPoints(), 40);
    EXPECT_EQ(rare->AdjustPlacementPoints(), 25);
    try {
        Runtime::Resources::Load<CellType>("DataObjects/Cell Types/Broken");
        ADD_FAILURE() << "no error";
    } catch (const Runtime::AssetError& error) {
        // The error carries the name of the offending field, so an author can find it in the file.
        EXPECT_EQ(error.Field(), "placementPoints");
    }
}

}  // namespace
