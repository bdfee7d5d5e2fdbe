#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "Definitions/AssetError.h"
#include "Definitions/Language.h"
#include "Runtime/Assets.h"
#include "Runtime/Localization/Localization.h"
#include "Runtime/Log.h"
#include "Services/LanguagesService.h"
#include "support/TemporaryDirectory.h"

using namespace Runtime;

namespace {

// Points the assets folder somewhere else for the life of the object.
class ScopedAssetsRoot {
public:
    explicit ScopedAssetsRoot(const std::filesystem::path& root) { Assets::SetRoot(root); }
    ~ScopedAssetsRoot() { Assets::SetRoot({}); }
};

}  // namespace

TEST(LanguagesService, ShipsOneLanguagePerLocaleWithItsOwnNameAndAFlag) {
    LogCapture log;
    Services::LanguagesService service;
    service.LoadLanguages();
    Localization localization(Assets::Path("Localization"), "en");

    std::vector<std::string> titles;
    std::set<std::string> codes;
    for (const LanguagePtr& language : service.GetLanguages()) {
        titles.push_back(language->Title());
        codes.insert(language->LocaleCode());
        EXPECT_NE(localization.GetLocale(language->LocaleCode()), nullptr) << language->Name();
        EXPECT_FALSE(language->GetFlag().Shapes().empty());
        EXPECT_GT(language->GetFlag().Aspect(), 1.0f);
    }
    EXPECT_EQ(titles,
              (std::vector<std::string>{"English", "Français", "Deutsch", "Italiano", "Polski",
                                        "Português", "Русский", "Español", "Українська"}));
    EXPECT_EQ(codes.size(), localization.AvailableLocales().size());
    EXPECT_TRUE(log.Errors().empty());
}

TEST(LanguagesService, LoadingAgainKeepsTheSameLanguageObjects) {
    Services::LanguagesService service;
    service.LoadLanguages();
    const std::vector<LanguagePtr> first = service.GetLanguages();
    service.LoadLanguages();
    EXPECT_EQ(service.GetLanguages(), first);
    EXPECT_EQ(first.front()->ToString(), "English (Language)");
}

TEST(LanguagesService, BadAssetsAreLeftOutWithAnErrorNamingFileAndField) {
    TemporaryDirectory folder;
    std::filesystem::create_directories(folder.Path() / "DataObjects/Languages");
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(folder.Path() / "DataObjects/Languages" / name) << text;
    };
    const std::string flag =
        R"("flag": {"aspect": 1.5, "shapes": [{"shape": "rect", "x": 0, "y": 0, "width": 1, "height": 1, "color": "#112233"}]})";
    write("A.json", R"({"title": "Alpha", "locale": "en", )" + flag + "}");
    write("B.json", R"({"title": "Beta", )" + flag + "}");
    write("C.json", "{ broken");
    write(
        "D.json",
        R"({"title": "Delta", "locale": "de", "flag": {"aspect": 1.5, "shapes": [{"shape": "star", "color": "#112233"}]}})");
    write(
        "E.json",
        R"({"title": "Echo", "locale": "de", "flag": {"aspect": 1.5, "shapes": [{"shape": "rect", "x": 0, "y": 0, "width": 1, "height": 1, "color": "red"}]}})");
    write("notes.txt", "not an asset");

    ScopedAssetsRoot root(folder.Path());
    LogCapture log;
    Services::LanguagesService service;
    service.LoadLanguages();
    ASSERT_EQ(service.GetLanguages().size(), 1u);
    EXPECT_EQ(service.GetLanguages()[0]->Title(), "Alpha");
    EXPECT_EQ(service.GetLanguages()[0]->GetFlag().Shapes()[0].color.b, 0x33 / 255.0f);
    EXPECT_EQ(
        log.Errors(),
        (std::vector<std::string>{
            "Skipped the language DataObjects/Languages/B.json: field \"locale\" is missing",
            "Skipped the language DataObjects/Languages/C.json: not valid JSON",
            "Skipped the language DataObjects/Languages/D.json: field \"flag.shapes[0].shape\" "
            "must be \"rect\", \"line\" or \"circle\"",
            "Skipped the language DataObjects/Languages/E.json: field \"flag.shapes[0].color\" "
            "must be a colour like \"#RRGGBB\""}));
}

TEST(Flag, ReadsColoursWithAndWithoutAlpha) {
    glm::vec4 color;
    EXPECT_TRUE(Flag::ParseColor("#FF8000", color));
    EXPECT_EQ(color, glm::vec4(1.0f, 128 / 255.0f, 0.0f, 1.0f));
    EXPECT_TRUE(Flag::ParseColor("#00000080", color));
    EXPECT_EQ(color.a, 128 / 255.0f);
    for (const char* bad : {"FF8000", "#FF80", "#GG0000", "#FF8000F", ""})
        EXPECT_FALSE(Flag::ParseColor(bad, color)) << bad;
}
