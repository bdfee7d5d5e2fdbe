/*
 * Covers the way from locale files on disk to finished text. The fixture writes JSON files into a
 * temporary folder, a Localization built on that folder reads them, and lookups go through the
 * selected locale, fall back to English and then have their variables and plural forms filled in.
 * The plural rules and the variable filling are also tested alone, without files. Log lines are
 * part of the contract, so several tests capture them, and the capture has to exist before the
 * call that logs.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Runtime/Core/Errors.h"
#include "Runtime/Core/Log.h"
#include "Runtime/Localization/Localization.h"
#include "Runtime/Localization/LocalizedString.h"
#include "Runtime/Localization/PluralRules.h"
#include "Runtime/Localization/VariableFormat.h"
#include "support/TemporaryDirectory.h"

using namespace Runtime;
namespace fs = std::filesystem;

namespace {

// Two small locales and a folder of its own for every test.
class LocalizationTest : public testing::Test {
protected:
    // Runs before each test body, so both files exist when a Localization is built. The German
    // Menu has no Quit, which the fallback test depends on, and each code equals its file's name,
    // as the loader demands.
    void SetUp() override {
        Write("en", R"({"locale": {"code": "en", "name": "English", "font": "Sans"},
            "tables": {"Menu": {"Play": "Play", "Quit": "Quit"},
                       "Rewards": {"Tiles": "+{amount:plural:# tile|# tiles}"}}})");
        Write("de", R"({"locale": {"code": "de", "name": "German", "font": "Sans German"},
            "tables": {"Menu": {"Play": "Spielen"},
                       "Rewards": {"Tiles": "+{amount:plural:# Plättchen|# Plättchen}"}}})");
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before anything reads it. Writing the same code again replaces the file, which the
    // malformed-file test uses.
    void Write(const std::string& code, const std::string& text) {
        std::ofstream(folder.Path() / (code + ".json")) << text;
    }

    TemporaryDirectory folder;
};

}  // namespace

TEST(PluralRules, PicksTheFormEachLanguageNeeds) {
    struct Case {
        const char* code;
        long long number;
        int form;
    };
    // The form is a zero-based index into the plural texts. In Russian 21 and 101 take form 0 by
    // their last digit, but 11 and 111 take form 2; Polish keeps form 0 for 1 itself, so 21 gives
    // 2. French counts 0 as singular, and -3 is treated like 3.
    const Case cases[] = {
        {"en", 0, 1},   {"en", 1, 0},  {"en", 2, 1},  {"de", 1, 0},  {"pt", 0, 1},  {"fr", 0, 0},
        {"fr", 1, 0},   {"fr", 2, 1},  {"ru", 1, 0},  {"ru", 2, 1},  {"ru", 4, 1},  {"ru", 5, 2},
        {"ru", 11, 2},  {"ru", 12, 2}, {"ru", 21, 0}, {"ru", 22, 1}, {"ru", 25, 2}, {"ru", 111, 2},
        {"ru", 101, 0}, {"uk", 14, 2}, {"uk", 23, 1}, {"pl", 1, 0},  {"pl", 2, 1},  {"pl", 5, 2},
        {"pl", 12, 2},  {"pl", 21, 2}, {"pl", 22, 1}, {"pl", 0, 2},  {"ru", -3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.number));
        EXPECT_EQ(PluralRules::FormIndex(c.code, c.number), c.form);
    }
    EXPECT_EQ(PluralRules::FormCount("en"), 2);
    EXPECT_EQ(PluralRules::FormCount("uk"), 3);
}

TEST(VariableFormat, FillsNamedVariablesAndPluralForms) {
    struct Case {
        const char* text;
        LocalizationVariables variables;
        const char* code;
        const char* expected;
    };
    // The # in a chosen form becomes the variable's value: 22 in Russian picks form 1 and gives
    // "22 плитки". A value that is not a number takes the last form, and unknown names or an
    // unclosed brace stay in the text unchanged.
    const Case cases[] = {
        {"+{amount} tiles", {{"amount", "3"}}, "en", "+3 tiles"},
        {"{amount:plural:# tile|# tiles}", {{"amount", "1"}}, "en", "1 tile"},
        {"{amount:plural:# tile|# tiles}", {{"amount", "7"}}, "en", "7 tiles"},
        {"{n:plural:# плитка|# плитки|# плиток}", {{"n", "22"}}, "ru", "22 плитки"},
        {"{n:plural:# плитка|# плитки|# плиток}", {{"n", "11"}}, "ru", "11 плиток"},
        {"{n:plural:one|other}", {{"n", "many"}}, "en", "other"},
        {"Loading... {0}", {{"amount", "1"}}, "en", "Loading... {0}"},
        {"{missing} and {amount}", {{"amount", "2"}}, "en", "{missing} and 2"},
        {"open { brace", {}, "en", "open { brace"},
        {"{a}{b}", {{"a", "x"}, {"b", "y"}}, "en", "xy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(VariableFormat::Fill(c.text, c.variables, c.code), c.expected);
    }
}

TEST_F(LocalizationTest, OffersLocalesByCodeAndSelectsTheStartupLocale) {
    Localization localization(folder.Path(), "de");
    ASSERT_EQ(localization.AvailableLocales().size(), 2u);
    // The locales come sorted by code, so de stands before en although the fixture wrote en first.
    EXPECT_EQ(localization.AvailableLocales()[0].code, "de");
    EXPECT_EQ(localization.AvailableLocales()[1].name, "English");
    EXPECT_EQ(localization.GetLocale("de")->font, "Sans German");
    EXPECT_EQ(localization.GetLocale("xx"), nullptr);
    EXPECT_EQ(localization.SelectedLocale().code, "de");

    // With LC_ALL pinned, the expected en does not depend on the language of the machine that runs
    // the test.
    ScopedEnvironment all("LC_ALL", "C");
    Localization unknownStart(folder.Path(), "xx");
    EXPECT_EQ(unknownStart.SelectedLocale().code, "en");
}

TEST_F(LocalizationTest, SystemLanguageIsTheStartupLocaleWhenOffered) {
    // LC_ALL outranks LC_MESSAGES by convention, so it must be out of the way for the second value
    // to count. Only the language part of de_AT.UTF-8 is kept, which matches the offered de.
    ScopedEnvironment all("LC_ALL", nullptr), messages("LC_MESSAGES", "de_AT.UTF-8");
    EXPECT_EQ(Localization::SystemLanguageCode(), "de");
    EXPECT_EQ(Localization(folder.Path()).SelectedLocale().code, "de");
}

TEST_F(LocalizationTest, SelectingALocaleRaisesTheChangeOnlyWhenItDiffers) {
    Localization localization(folder.Path(), "en");
    std::vector<std::string> changes;
    localization.OnSelectedLocaleChanged.Subscribe(
        [&](const Locale& locale) { changes.push_back(locale.code); });
    localization.SetSelectedLocale(*localization.GetLocale("de"));
    // Locales are compared by code: this one has an empty name and font but is still the selected
    // de, so no second change is raised.
    localization.SetSelectedLocale(Locale{"de", "", ""});
    EXPECT_EQ(changes, (std::vector<std::string>{"de"}));
    EXPECT_EQ(localization.GetString("Menu", "Play"), "Spielen");
    EXPECT_THROW(localization.SetSelectedLocale(Locale{"xx", "Nowhere", ""}),
                 InvalidOperationError);
    // The refused selection must leave the earlier one in place.
    EXPECT_EQ(localization.SelectedLocale().code, "de");
}

TEST_F(LocalizationTest, MissingKeyFallsBackToEnglishWithOneErrorLine) {
    Localization localization(folder.Path(), "de");
    LogCapture capture;
    EXPECT_EQ(localization.GetString("Menu", "Quit"), "Quit");
    // The repeated lookup still returns the English text but adds no second error line, so a text
    // fetched over and over cannot flood the log.
    EXPECT_EQ(localization.GetString("Menu", "Quit"), "Quit");
    EXPECT_EQ(capture.Errors(),
              (std::vector<std::string>{"Missing localized string Menu/Quit in locale de"}));

    capture.Clear();
    // When English lacks the key too, the key itself is returned, with one error line for each
    // locale searched, in search order.
    EXPECT_EQ(localization.GetString("Menu", "Nowhere"), "Nowhere");
    EXPECT_EQ(capture.Errors(),
              (std::vector<std::string>{"Missing localized string Menu/Nowhere in locale de",
                                        "Missing localized string Menu/Nowhere in locale en"}));
}

TEST_F(LocalizationTest, FillsVariablesWithTheRulesOfTheLocale) {
    Localization localization(folder.Path(), "en");
    EXPECT_EQ(localization.GetString("Rewards", "Tiles", {{"amount", "1"}}), "+1 tile");
    localization.SetSelectedLocale(*localization.GetLocale("de"));
    EXPECT_EQ(localization.GetString("Rewards", "Tiles", {{"amount", "5"}}), "+5 Plättchen");
}

TEST_F(LocalizationTest, MalformedLocaleFileIsSkippedWithAnErrorNamingFileAndField) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Each text yields one line, for the first problem found, with nested fields written as a
    // dotted path. The last text is well formed but its code does not match the file name fr.
    const Case cases[] = {
        {"{ nope", "Skipped the locale file fr.json: not valid JSON"},
        {R"({"tables": {}})", "Skipped the locale file fr.json: field \"locale\" is missing"},
        {R"({"locale": {"code": "fr", "name": "French"}, "tables": {}})",
         "Skipped the locale file fr.json: field \"locale.font\" is missing"},
        {R"({"locale": {"code": "fr", "name": "French", "font": "Sans"}, "tables": {"Menu": {"Play": 4}}})",
         "Skipped the locale file fr.json: field \"tables.Menu.Play\" must be a string"},
        {R"({"locale": {"code": "it", "name": "Italian", "font": "Sans"}, "tables": {}})",
         "Skipped the locale file fr.json: field \"locale.code\" must be \"fr\", the file's name, "
         "but is \"it\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Write("fr", c.text);
        // The files are read in the constructor, so the capture must be set up first. The broken
        // file costs only its own locale; en and de remain.
        LogCapture capture;
        Localization localization(folder.Path(), "fr");
        EXPECT_EQ(localization.GetLocale("fr"), nullptr);
        EXPECT_EQ(localization.SelectedLocale().code, "en");
        EXPECT_EQ(capture.Errors(), (std::vector<std::string>{c.expected}));
    }
}

TEST_F(LocalizationTest, InitializationReportsProgressAndCompletesOnce) {
    Localization localization(folder.Path(), "en");
    LocalizationOperation& operation = localization.InitializationOperation();
    int completed = 0;
    operation.OnCompleted.Subscribe([&] { ++completed; });
    EXPECT_FALSE(operation.IsDone());
    EXPECT_FLOAT_EQ(operation.Progress(), 0.0f);
    // One Update does only part of the work, which leaves the progress strictly between 0 and 1.
    // WaitForCompletion does the rest at once, and further calls after that must not raise
    // OnCompleted again.
    localization.Update();
    EXPECT_FALSE(operation.IsDone());
    EXPECT_GT(operation.Progress(), 0.0f);
    EXPECT_LT(operation.Progress(), 1.0f);
    operation.WaitForCompletion();
    EXPECT_TRUE(operation.IsDone());
    EXPECT_FLOAT_EQ(operation.Progress(), 1.0f);
    localization.Update();
    operation.WaitForCompletion();
    EXPECT_EQ(completed, 1);
}

TEST_F(LocalizationTest, MissingFolderOffersNothingAndSaysSo) {
    LogCapture capture;
    Localization localization(folder.Path() / "absent", "en");
    // A missing folder does not make the constructor throw; it logs one error, and the exception
    // comes only when a selected locale is asked for.
    EXPECT_TRUE(localization.AvailableLocales().empty());
    EXPECT_THROW(localization.SelectedLocale(), InvalidOperationError);
    EXPECT_EQ(capture.Errors().size(), 1u);
}

TEST_F(LocalizationTest, LocalizedStringFollowsLocaleAndVariables) {
    Localization localization(folder.Path(), "en");
    std::vector<std::string> texts;
    {
        LocalizedString reward("Rewards", "Tiles", localization);
        reward.OnStringChanged.Subscribe([&](const std::string& text) { texts.push_back(text); });
        // Subscribing delivers no text by itself: the first entry comes from setting the variable
        // and the second from the locale change. The string is destroyed at the end of this block,
        // so the later switch back to en adds none.
        reward.SetVariable("amount", 2);
        localization.SetSelectedLocale(*localization.GetLocale("de"));
        EXPECT_EQ(reward.GetLocalizedString(), "+2 Plättchen");
    }
    localization.SetSelectedLocale(*localization.GetLocale("en"));  // no longer bound
    EXPECT_EQ(texts, (std::vector<std::string>{"+2 tiles", "+2 Plättchen"}));
}
