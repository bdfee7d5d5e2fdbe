/*
 * Checks game mode assets from two sources: the real content, where the three modes must differ
 * where it matters, and small temporary files that probe defaults, validation and identity.
 * Everything is loaded by name through one helper, so the tests go through the same parsing and
 * caching. Several tests unload everything first, because a mode still in the cache would hide
 * what a fresh load does.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ContentAssets.h"
#include "Definitions/GameMode.h"
#include "Runtime/Resources/Resources.h"
#include "support/TempAssets.h"

using Runtime::AssetError;
using Runtime::Resources;

namespace {

// Prefixes the game mode folder, so callers pass only the bare asset name. Errors from a bad asset
// pass through to the caller.
GameModePtr Authored(const std::string& name) {
    return Resources::Load<GameMode>(std::string(GameMode::Folder) + name);
}

}  // namespace

TEST(GameModeAssets, TheThreeAuthoredModes) {
    Content::ContentAssets::Register();
    // Drops whatever earlier tests loaded, so the three modes are read anew from the registered
    // content.
    Resources::UnloadAll();
    auto classic = Authored("Classic");
    auto blitz = Authored("Blitz");
    auto creative = Authored("Creative");
    ASSERT_TRUE(classic && blitz && creative);

    // A set collapses equal names, so three distinct files are left only if no two modes share
    // one; sharing would let one mode overwrite the other's save.
    std::set<std::string> files{classic->SaveFileName(), blitz->SaveFileName(),
                                creative->SaveFileName()};
    EXPECT_EQ(files.size(), 3u) << "every mode needs its own save file";

    EXPECT_TRUE(classic->ViewAdToContinue());
    EXPECT_TRUE(blitz->ViewAdToContinue());
    EXPECT_FALSE(creative->ViewAdToContinue());

    EXPECT_EQ(classic->CellsPlaceRadius(), 1);
    EXPECT_EQ(blitz->CellsPlaceRadius(), 1);
    EXPECT_EQ(creative->CellsPlaceRadius(), 2);
    EXPECT_FALSE(classic->LeaderboardId().empty());
    EXPECT_FALSE(blitz->LeaderboardId().empty());
    EXPECT_NE(classic->PrimaryColor(), blitz->PrimaryColor());
}

TEST(GameModeAssets, DefaultsOfAnAssetThatOnlyNamesItsFile) {
    TempAssets assets;
    // The save file name is the one field a mode cannot do without; the rest fall back to
    // defaults.
    assets.Write("DataObjects/Game Modes/Plain",
                 R"({"type": "GameMode", "saveFileName": "p.dat"})");
    auto mode = Authored("Plain");
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->CellsPlaceRadius(), 1);
    EXPECT_FALSE(mode->ViewAdToContinue());
    EXPECT_EQ(mode->PrimaryColor(), Runtime::Color::White());
    EXPECT_EQ(mode->LeaderboardId(), "");
    EXPECT_EQ(mode->ToString(), "Plain (GameMode)");
}

TEST(GameModeAssets, BadAssetsNameTheirField) {
    struct Case {
        const char* body;
        const char* field;
    };
    // A radius of 0 or 6 is refused. A save file name must be present, non-empty and a bare name:
    // separators and ".." are rejected, which keeps saves inside their folder. A field the type
    // does not know is an error under its own name, so a misspelt setting is not silently ignored.
    const Case cases[] = {
        {R"("cellsPlaceRadius": 0, "saveFileName": "a.dat")", "cellsPlaceRadius"},
        {R"("cellsPlaceRadius": 6, "saveFileName": "a.dat")", "cellsPlaceRadius"},
        {R"("cellsPlaceRadius": 2)", "saveFileName"},
        {R"("saveFileName": "")", "saveFileName"},
        {R"("saveFileName": "../outside.dat")", "saveFileName"},
        {R"("saveFileName": "saves/classic.dat")", "saveFileName"},
        {R"("saveFileName": "..")", "saveFileName"},
        {R"("saveFileName": "a.dat", "primaryColor": "red")", "primaryColor"},
        {R"("saveFileName": "a.dat", "viewAdToContinue": "yes")", "viewAdToContinue"},
        {R"("saveFileName": "a.dat", "radius": 2)", "radius"},
    };
    for (const Case& c : cases) {
        // Every case writes the same asset name, so the temporary assets are set up anew for each.
        TempAssets assets;
        assets.Write("DataObjects/Game Modes/Bad",
                     std::string(R"({"type": "GameMode", )") + c.body + "}");
        try {
            Authored("Bad");
            ADD_FAILURE() << "accepted " << c.body;
        } catch (const AssetError& error) {
            EXPECT_EQ(error.Field(), c.field) << c.body << ": " << error.what();
        }
    }
}

TEST(GameModeAssets, SameModeAcrossReloads) {
    TempAssets assets;
    assets.Write("DataObjects/Game Modes/Blitz",
                 R"({"type": "GameMode", "saveFileName": "b.dat"})");
    assets.Write("DataObjects/Game Modes/Zen", R"({"type": "GameMode", "saveFileName": "z.dat"})");
    auto first = Authored("Blitz");
    // Empties the cache so that the next load builds a second object; the first stays alive
    // through its shared pointer.
    Resources::UnloadAll();
    auto again = Authored("Blitz");
    // Without two distinct objects the next check could pass by comparing pointers alone.
    ASSERT_NE(first, again);
    EXPECT_TRUE(GameMode::Same(first, again));
    EXPECT_FALSE(GameMode::Same(first, Authored("Zen")));
    EXPECT_FALSE(GameMode::Same(first, nullptr));
    EXPECT_TRUE(GameMode::Same(nullptr, nullptr));

    auto madeInCode = std::make_shared<GameMode>();
    // Neither mode came from an asset, so nothing ties the two together and they stay different.
    EXPECT_FALSE(GameMode::Same(madeInCode, std::make_shared<GameMode>()));
}
