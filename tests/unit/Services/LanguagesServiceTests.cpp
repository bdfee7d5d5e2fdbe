/*
 * Checks how the language list is built from asset files. The first two tests load the shipped
 * languages, compare them with the string tables and load them a second time; the last writes one
 * good and four broken assets to temporary files and loads those. Problems show up only as
 * captured log lines, so the LogCapture is created before LoadLanguages runs.
 */
#include <gtest/gtest.h>

#include <set>

#include "Definitions/Language.h"
#include "Runtime/Core/Log.h"
#include "Runtime/Localization/Localization.h"
#include "Runtime/Resources/AssetPaths.h"
#include "Runtime/Resources/Resources.h"
#include "Services/LanguagesService.h"
#include "support/TempAssets.h"

using namespace Runtime;

TEST(LanguagesService, ShipsOneLanguagePerLocaleWithItsOwnNameAndAFlag) {
    LogCapture log;
    Services::LanguagesService service;
    service.LoadLanguages();
    Localization localization(AssetPaths::FolderOf("Localization"), "en");

    std::vector<std::string> titles;
    std::set<std::string> codes;
    for (const LanguagePtr& language : service.GetLanguages()) {
        titles.push_back(language->Title());
        codes.insert(language->LocaleCode());
        EXPECT_NE(localization.GetLocale(language->LocaleCode()), nullptr) << language->Name();
        EXPECT_FALSE(language->GetFlag().Shapes().empty());
        EXPECT_GT(language->GetFlag().Aspect(), 1.0f);
    }
    // The comparison covers the order too. It follows the English names of the languages, so
    // Deutsch (German) comes after Français (French) and Español (Spanish) after Русский
    // (Russian).
    EXPECT_EQ(titles,
              (std::vector<std::string>{"English", "Français", "Deutsch", "Italiano", "Polski",
                                        "Português", "Русский", "Español", "Українська"}));
    // Every offered locale has exactly one language.
    EXPECT_EQ(codes.size(), titles.size());
    // The loop found a locale for each code, so an equal number of distinct codes leaves no locale
    // without a language.
    EXPECT_EQ(codes.size(), localization.AvailableLocales().size());
    EXPECT_TRUE(log.Errors().empty());
}

TEST(LanguagesService, LoadingAgainKeepsTheSameLanguageObjects) {
    Services::LanguagesService service;
    service.LoadLanguages();
    // A copy rather than a reference, as the second load could otherwise change both sides of the
    // comparison.
    const std::vector<LanguagePtr> first = service.GetLanguages();
    service.LoadLanguages();
    EXPECT_EQ(service.GetLanguages(), first);
    EXPECT_EQ(first.front()->ToString(), "English (Language)");
}

TEST(LanguagesService, BadAssetsAreLeftOutWithAnErrorNamingFileAndField) {
    TempAssets assets;
    // A valid flag shared by A, B and C, so that B and C fail only for the field under test.
    const std::string flag =
        R"("flag": {"aspect": 1.5, "shapes": [{"shape": "rect", "x": 0, "y": 0, "width": 1, "height": 1, "color": "#112233"}]})";
    struct Case {
        const char* name;
        std::string text;
        const char* field;  // expected in the error line
    };
    // Listed in name order, because errors[i] is matched with cases[i] below. B has no locale, D
    // names a shape that is refused, and E gives one number where a point needs two.
    const Case cases[] = {
        {"B", R"({"type": "Language", "title": "Beta", )" + flag + "}", "locale"},
        {"C", R"({"type": "Language", "title": "", "locale": "de", )" + flag + "}", "title"},
        {"D",
         R"({"type": "Language", "title": "Delta", "locale": "de", "flag": {"aspect": 1.5, "shapes": [{"shape": "star", "color": "#112233"}]}})",
         "flag.shapes[0].shape"},
        {"E",
         R"({"type": "Language", "title": "Echo", "locale": "de", "flag": {"aspect": 1.5, "shapes": [{"shape": "line", "from": [0], "to": [1, 1], "width": 0.1, "color": "#112233"}]}})",
         "flag.shapes[0].from"},
    };
    assets.Write("DataObjects/Languages/A",
                 R"({"type": "Language", "title": "Alpha", "locale": "en", )" + flag + "}");
    for (const Case& c : cases)
        assets.Write(std::string("DataObjects/Languages/") + c.name, c.text);

    LogCapture log;
    Services::LanguagesService service;
    service.LoadLanguages();
    ASSERT_EQ(service.GetLanguages().size(), 1u);
    EXPECT_EQ(service.GetLanguages()[0]->Title(), "Alpha");
    // The last two hex digits are blue: 0x33 is 51, and 51 / 255 is 0.2.
    EXPECT_EQ(service.GetLanguages()[0]->GetFlag().Shapes()[0].color.b, 0x33 / 255.0f);
    const std::vector<std::string> errors = log.Errors();
    ASSERT_EQ(errors.size(), std::size(cases));
    for (std::size_t i = 0; i < errors.size(); ++i) {
        SCOPED_TRACE(errors[i]);
        EXPECT_NE(errors[i].find(std::string("DataObjects/Languages/") + cases[i].name),
                  std::string::npos);
        // The quotes make the whole field path match, so an error naming just "flag" would not
        // pass for "flag.shapes[0].from".
        EXPECT_NE(errors[i].find(std::string("\"") + cases[i].field + "\""), std::string::npos);
    }
}
