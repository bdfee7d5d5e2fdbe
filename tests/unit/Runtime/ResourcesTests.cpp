/*
 * Exercises the asset loader from a resource path to a shared, typed object. Two small asset
 * classes stand for real ones: each registers itself, and the "type" field of a JSON file decides
 * which class's Read builds the object from the reader. The fixture supplies a temporary root with
 * two swatches, and the tests add further files to it. They separate the two kinds of failure: a
 * path that leads to no asset gives null, while a file that exists but is wrong throws an
 * AssetError.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Resources/AssetPaths.h"
#include "Runtime/Resources/AssetReader.h"
#include "Runtime/Resources/Resources.h"
#include "support/TempAssets.h"

using namespace Runtime;

namespace {

enum class Shade { Light, Dark };

// Every field has a default in Read, so a file holding nothing but its type loads as a white,
// light swatch of weight 1.
struct Swatch : Asset {
    glm::vec4 colour{};
    Shade shade = Shade::Light;
    int weight = 1;
    static std::shared_ptr<Swatch> Read(const AssetReader& reader) {
        auto swatch = std::make_shared<Swatch>();
        swatch->colour = reader.Color("colour", {1, 1, 1, 1});
        swatch->shade =
            reader.Enum("shade", {{"Light", Shade::Light}, {"Dark", Shade::Dark}}, Shade::Light);
        swatch->weight = reader.Int("weight", 1);
        return swatch;
    }
};

// Only swatches is required; accent and parent may be absent or null. A parent is itself a
// Palette, which is what lets two files refer to each other in a circle.
struct Palette : Asset {
    std::vector<std::shared_ptr<Swatch>> swatches;
    std::shared_ptr<Swatch> accent;
    std::shared_ptr<Palette> parent;
    static std::shared_ptr<Palette> Read(const AssetReader& reader) {
        auto palette = std::make_shared<Palette>();
        // The prefix is put before the name in the file, so "Moss" resolves to the asset at
        // Swatches/Moss.
        for (const auto& element : reader.Elements("swatches"))
            palette->swatches.push_back(element.AsReference<Swatch>("Swatches/"));
        palette->accent = reader.OptionalReference<Swatch>("accent", "Swatches/");
        palette->parent = reader.OptionalReference<Palette>("parent", "Palettes/");
        return palette;
    }
};

class ResourcesTest : public testing::Test {
protected:
    // Classes must be registered before the first load. This runs for each test, so registering
    // the same class again has to be harmless.
    void SetUp() override {
        Resources::Register<Swatch>();
        Resources::Register<Palette>();
        assets.Write("Swatches/Moss",
                     R"({"type": "Swatch", "colour": [0.2, 0.5, 0.1], "shade": "Dark"})");
        // Read never asks for "comment", yet this file must load, whereas another unexpected field
        // such as "colur" is an error.
        assets.Write("Swatches/Sand",
                     R"({"type": "Swatch", "colour": "#FFCC00", "comment": "beach"})");
    }
    TempAssets assets;
};

TEST_F(ResourcesTest, LoadsAnAssetOnceAndSharesIt) {
    auto moss = Resources::Load<Swatch>("Swatches/Moss");
    ASSERT_NE(moss, nullptr);
    EXPECT_EQ(moss, Resources::Load<Swatch>("Swatches/Moss"));
    EXPECT_EQ(moss->Name(), "Moss");
    EXPECT_EQ(moss->ResourcePath(), "Swatches/Moss");
    EXPECT_EQ(moss->ToString(), "Moss (Swatch)");
    EXPECT_EQ(moss->shade, Shade::Dark);
    EXPECT_FLOAT_EQ(moss->colour.a, 1.0f);
    auto sand = Resources::Load<Swatch>("Swatches/Sand");
    // The hex pair CC is 204, and 204 / 255 is 0.8.
    EXPECT_FLOAT_EQ(sand->colour.g, 0.8f);
    EXPECT_EQ(sand->weight, 1);
}

TEST_F(ResourcesTest, ReferencesResolveToTheSharedAssets) {
    assets.Write("Palettes/Forest",
                 R"({"type": "Palette", "swatches": ["Moss", "Sand"], "accent": null})");
    auto palette = Resources::Load<Palette>("Palettes/Forest");
    ASSERT_NE(palette, nullptr);
    ASSERT_EQ(palette->swatches.size(), 2u);
    EXPECT_EQ(palette->swatches[0], Resources::Load<Swatch>("Swatches/Moss"));
    EXPECT_EQ(palette->accent, nullptr);
}

TEST_F(ResourcesTest, AMissingAssetOrAPathOutsideTheRootGivesNothing) {
    // This file really exists, so the null result for ../Outside comes from refusing the path, not
    // from a missing file. The same holds for the spellings below that would otherwise lead to
    // Moss.
    assets.Write("../Outside", R"({"type": "Swatch"})");
    for (const char* path : {"Swatches/Fern", "Swatches", "../Outside", "/Swatches/Moss",
                             "Swatches//Moss", "Swatches/./Moss", "", "Swatches\\Moss"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Resources::Load<Swatch>(path), nullptr);
    }
}

TEST_F(ResourcesTest, AMalformedAssetIsAnErrorNamingTheFileAndField) {
    struct Case {
        const char* text;
        const char* field;
        const char* problem;
    };
    // The field is empty when the file as a whole is at fault and carries an index for an element,
    // as in swatches[1] for the second name. The problem text needs to match only in part.
    const Case cases[] = {
        {R"({"type": "Swatch", "colour": [1, 0)", "", "not valid JSON"},
        {R"([1, 2])", "", "expected a JSON object"},
        {R"({"colour": [1, 1, 1]})", "type", "is missing"},
        {R"({"type": "Brush"})", "type", "unknown asset type \"Brush\""},
        {R"({"type": "Swatch", "weight": "heavy"})", "weight",
         "expected a whole number, found a string"},
        {R"({"type": "Swatch", "weight": 2.5})", "weight", "expected a whole number"},
        {R"({"type": "Swatch", "weight": 9999999999})", "weight", "out of range"},
        {R"({"type": "Swatch", "shade": "Dim"})", "shade", "expected one of Light, Dark"},
        {R"({"type": "Swatch", "colour": [1, "x", 1]})", "colour[1]", "expected a number"},
        {R"({"type": "Swatch", "colour": "#GG0000"})", "colour", "expected a colour"},
        {R"({"type": "Swatch", "colur": [1, 1, 1]})", "colur", "unknown field"},
        {R"({"type": "Palette"})", "swatches", "is missing"},
        {R"({"type": "Palette", "swatches": ["Moss", "Fern"]})", "swatches[1]",
         "no Swatch named \"Fern\""},
        {R"({"type": "Palette", "swatches": ["../Swatches/Moss"]})", "swatches[0]",
         "is not the name of a Swatch"},
        {R"({"type": "Palette", "swatches": [], "accent": 3})", "accent",
         "expected a string, found a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto file = assets.Write("Broken/Item", c.text);
        // Every pass rewrites the same file, so whatever earlier passes loaded is dropped to make
        // the loader read from disk again.
        Resources::UnloadAll();
        try {
            Resources::LoadAsset("Broken/Item");
            // Reached only if the load did not throw; it records a failure without throwing, so
            // the handler below does not swallow it.
            ADD_FAILURE() << "no error";
        } catch (const AssetError& error) {
            EXPECT_EQ(error.File(), file.string());
            EXPECT_EQ(error.Field(), c.field);
            EXPECT_NE(error.Problem().find(c.problem), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos);
        }
    }
}

TEST_F(ResourcesTest, AnAssetOfAnotherClassIsAnError) {
    // Asking for the wrong class throws instead of giving null, so it cannot be mistaken for a
    // missing asset.
    EXPECT_THROW(Resources::Load<Palette>("Swatches/Moss"), AssetError);
}

TEST_F(ResourcesTest, AnAssetThatRefersBackToItselfIsAnErrorNotARecursion) {
    assets.Write("Palettes/A", R"({"type": "Palette", "swatches": [], "parent": "B"})");
    assets.Write("Palettes/B", R"({"type": "Palette", "swatches": [], "parent": "A"})");
    try {
        // Loading A needs B, whose parent is A again while A is still unfinished; this must end in
        // an error instead of endless loading.
        Resources::Load<Palette>("Palettes/A");
        ADD_FAILURE() << "no error";
    } catch (const AssetError& error) {
        EXPECT_NE(error.Problem().find("refers back to itself"), std::string::npos);
    }
    // The failed load must leave the loader usable for other assets.
    EXPECT_EQ(Resources::Load<Swatch>("Swatches/Moss")->Name(), "Moss");
}

TEST_F(ResourcesTest, LoadAllTakesTheFolderOfOneClassInNameOrder) {
    assets.Write("Swatches/Ash", R"({"type": "Swatch"})");
    assets.Write("Swatches/Nested/Deep", R"({"type": "Swatch"})");
    // The palette in the same folder is passed over because of its class, and Deep because
    // subfolders are not entered, which leaves three swatches.
    assets.Write("Swatches/Set", R"({"type": "Palette", "swatches": ["Ash"]})");
    std::vector<std::string> names;
    for (const auto& swatch : Resources::LoadAll<Swatch>("Swatches/"))
        names.push_back(swatch->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Ash", "Moss", "Sand"}));
    EXPECT_EQ(Resources::LoadAll<Swatch>("Swatches").size(), 3u);
    EXPECT_TRUE(Resources::LoadAll<Swatch>("Brushes/").empty());
}

TEST_F(ResourcesTest, ChangingTheRootForgetsWhatWasLoaded) {
    auto moss = Resources::Load<Swatch>("Swatches/Moss");
    {
        // A second TempAssets moves the root to its own folder, where Moss does not exist, so an
        // object kept from the old root would show up here. When the block ends, the first root is
        // in force again and Moss can be loaded.
        TempAssets other;
        EXPECT_EQ(Resources::Load<Swatch>("Swatches/Moss"), nullptr);
    }
    EXPECT_NE(Resources::Load<Swatch>("Swatches/Moss"), nullptr);
}

TEST(AssetPaths, MapsResourcePathsIntoTheRootOnly) {
    EXPECT_EQ(AssetPaths::FileOf("DataObjects/Cell Sections/Forest"),
              AssetPaths::Root() / "DataObjects/Cell Sections/Forest.json");
    EXPECT_EQ(AssetPaths::FolderOf("DataObjects/Cell Types/"),
              AssetPaths::Root() / "DataObjects/Cell Types");
    // A refused path gives an empty file path, not an exception, so callers can test the result.
    for (const char* path : {"..", "a/../b", "/abs", "a//b", "a/./b", "a\\b", "a\nb", ""}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(AssetPaths::IsValid(path));
        EXPECT_TRUE(AssetPaths::FileOf(path).empty());
    }
    // A trailing slash is accepted for a folder but never names a file.
    EXPECT_TRUE(AssetPaths::FileOf("DataObjects/Cell Types/").empty());
}

}  // namespace
