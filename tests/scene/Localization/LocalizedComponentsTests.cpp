/*
 * Checks that localized components follow the selected locale, using two small locale files
 * written to a temporary folder. Each test wires a component under a hold, so that its first value
 * already reflects the authored fields, then switches locales and compares the list of values
 * handed to a callback. Both end by destroying the object and checking that it has left the locale
 * event.
 */
#include <fstream>

#include "Runtime/Localization/Localization.h"
#include "Runtime/Localization/LocalizedFont.h"
#include "Runtime/Localization/LocalizedText.h"
#include "Runtime/UI/Text.h"
#include "support/SceneTest.h"
#include "support/TemporaryDirectory.h"

using namespace Runtime;

namespace {

class LocalizedComponentsTest : public SceneTest {
protected:
    LocalizedComponentsTest() {
        // English needs two plural forms and Russian three, so the same key exercises different
        // plural rules.
        Write("en", R"({"locale": {"code": "en", "name": "English", "font": "Sans"},
            "tables": {"Rewards": {"Tiles": "+{amount:plural:# tile|# tiles}"}}})");
        Write("ru", R"({"locale": {"code": "ru", "name": "Russian", "font": "Sans Cyrillic"},
            "tables": {"Rewards": {"Tiles": "+{amount:plural:# плитка|# плитки|# плиток}"}}})");
        localization = std::make_unique<Localization>(folder.Path(), "en");
    }
    void Write(const std::string& code, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything reads it.
        std::ofstream(folder.Path() / (code + ".json")) << text;
    }

    // Declared before localization, so the folder is destroyed after the object that was built
    // over it.
    TemporaryDirectory folder;
    std::unique_ptr<Localization> localization;
};

}  // namespace

TEST_F(LocalizedComponentsTest, LocalizedTextShowsItsStringAndFollowsLocaleAndVariables) {
    SceneObject* object = nullptr;
    {
        auto hold = World::Current().HoldLifeCalls();
        object = &Create("Reward");
        object->AddComponent<Text>();
        auto& text = object->AddComponent<LocalizedText>();
        text.table = "Rewards";
        text.key = "Tiles";
        text.localization = localization.get();
        // Set during the hold, so the very first string is already "+1 tile".
        text.SetVariable("amount", 1);
    }
    Text& label = *object->GetComponent<Text>();
    LocalizedText& text = *object->GetComponent<LocalizedText>();
    std::vector<std::string> shown;
    // Subscribed after the first string was produced, which is why "+1 tile" is missing from
    // shown.
    text.onStringChanged.Add([&](const std::string& value) { shown.push_back(value); });
    EXPECT_EQ(label.text, "+1 tile");

    text.SetVariable("amount", 5);
    localization->SetSelectedLocale(*localization->GetLocale("ru"));
    text.SetVariable("amount", 22);
    EXPECT_EQ(label.text, "+22 плитки");
    // The middle entry comes from the locale change alone, with amount still 5. In Russian 5 takes
    // the third form and 22 the second, since it ends in 2 and is not 12.
    EXPECT_EQ(shown, (std::vector<std::string>{"+5 tiles", "+5 плиток", "+22 плитки"}));

    SceneObject::DestroyImmediate(object);
    // The localization outlives the component, so a subscription left behind would call into a
    // destroyed object.
    EXPECT_FALSE(localization->OnSelectedLocaleChanged.HasSubscribers());
}

TEST_F(LocalizedComponentsTest, LocalizedFontHandsTheFontOfEachNewLocale) {
    std::vector<std::string> fonts;
    SceneObject* object = nullptr;
    {
        auto hold = World::Current().HoldLifeCalls();
        object = &Create("Label");
        auto& font = object->AddComponent<LocalizedFont>();
        font.localization = localization.get();
        // An entry here takes precedence over the font named by the locale file, "Sans Cyrillic".
        font.fonts["ru"] = "Authored Cyrillic";
        font.onFontChanged.Add([&](const std::string& name) { fonts.push_back(name); });
    }
    localization->SetSelectedLocale(*localization->GetLocale("ru"));
    // With the authored entry gone, the second switch to "ru" must fall back to the locale's own
    // font.
    object->GetComponent<LocalizedFont>()->fonts.clear();
    localization->SetSelectedLocale(*localization->GetLocale("en"));
    localization->SetSelectedLocale(*localization->GetLocale("ru"));
    // The first "Sans" arrives when the hold ends, because the handler was added before the life
    // calls ran.
    EXPECT_EQ(fonts,
              (std::vector<std::string>{"Sans", "Authored Cyrillic", "Sans", "Sans Cyrillic"}));

    SceneObject::DestroyImmediate(object);
    EXPECT_FALSE(localization->OnSelectedLocaleChanged.HasSubscribers());
}
