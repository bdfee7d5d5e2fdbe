// Checks the shipped string tables: every locale has exactly the keys of English, the
// same placeholders, and as many plural forms as its language needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <compare>
#include <regex>
#include <set>

#include "Runtime/Core/Log.h"
#include "Runtime/Localization/Localization.h"
#include "Runtime/Localization/PluralRules.h"
#include "Runtime/Resources/AssetPaths.h"

using namespace Runtime;

namespace {

// Kept in alphabetical order, because the loading test compares it element by element with the
// available locales.
const std::vector<std::string> shippedCodes = {"de", "en", "es", "fr", "it",
                                               "pl", "pt", "ru", "uk"};

// Joins table and key, so the same key in two tables counts as two entries.
std::set<std::string> KeysOf(const LocaleTables& tables) {
    std::set<std::string> keys;
    for (const auto& [table, entries] : tables.Tables())
        for (const auto& [key, text] : entries) keys.insert(table + "/" + key);
    return keys;
}

struct Placeholder {
    std::string name;
    // Or -1 for a plural with exactly as many forms as its language needs; any other plural keeps
    // its real count.
    int forms;  // 0 for a plain placeholder
    // The defaulted comparison supplies both the ordering that std::set needs and the equality
    // used to compare whole sets.
    auto operator<=>(const Placeholder&) const = default;
};

std::set<Placeholder> PlaceholdersOf(const std::string& text, int pluralForms) {
    // Group 1 is the name, group 2 the whole plural part if there is one, and group 3 its options.
    // Static, so the pattern is compiled only once.
    static const std::regex pattern(R"(\{([A-Za-z0-9_]+)(:plural:([^}]*))?\})");
    std::set<Placeholder> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& match = *it;
        int forms = 0;
        if (match[2].matched) {
            std::string options = match[3].str();
            // Bars separate the forms, so "a|b|c" has two bars and three forms. In a language that
            // needs three this becomes -1, the same value as an English text with its own full
            // set, so the two compare equal. With only two forms it would stay 2 and differ.
            forms = 1 + static_cast<int>(std::count(options.begin(), options.end(), '|'));
            // Compare plural placeholders by whether they have the forms their language needs.
            forms = forms == pluralForms ? -1 : forms;
        }
        // Order and repetition are lost in the set, so a translation may move a placeholder or use
        // it twice.
        found.insert({match[1].str(), forms});
    }
    return found;
}

class StringTablesTest : public testing::Test {
protected:
    StringTablesTest() : localization(AssetPaths::FolderOf("Localization"), "en") {
        // Blocks until the tables are loaded, since the tests read them straight away.
        localization.InitializationOperation().WaitForCompletion();
    }
    // Must stay declared before the localization: members are constructed in this order, and the
    // capture has to be listening when loading logs its errors.
    LogCapture capture;
    Localization localization;
};

}  // namespace

TEST_F(StringTablesTest, AllNineLocalesLoadWithoutErrors) {
    std::vector<std::string> codes;
    for (const Locale& locale : localization.AvailableLocales()) {
        codes.push_back(locale.code);
        EXPECT_FALSE(locale.name.empty());
        EXPECT_FALSE(locale.font.empty());
    }
    EXPECT_EQ(codes, shippedCodes);
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(capture.Errors().empty()) << capture.Errors().front();
}

TEST_F(StringTablesTest, EveryLocaleHasExactlyTheKeysOfEnglish) {
    const LocaleTables* english = localization.TablesOf("en");
    // Stops the test here, because the pointer is dereferenced next.
    ASSERT_NE(english, nullptr);
    const std::set<std::string> englishKeys = KeysOf(*english);
    for (const std::string& code : shippedCodes) {
        const LocaleTables* tables = localization.TablesOf(code);
        ASSERT_NE(tables, nullptr) << code;
        const std::set<std::string> keys = KeysOf(*tables);
        // The two loops together demand equal sets; checking each key separately names every
        // missing or surplus one instead of only reporting a difference.
        for (const std::string& key : englishKeys)
            EXPECT_TRUE(keys.contains(key)) << key << " is missing in " << code;
        for (const std::string& key : keys)
            EXPECT_TRUE(englishKeys.contains(key)) << key << " of " << code << " is not in English";
    }
}

TEST_F(StringTablesTest, TranslationsKeepThePlaceholdersAndPluralForms) {
    const LocaleTables* english = localization.TablesOf("en");
    ASSERT_NE(english, nullptr);
    for (const std::string& code : shippedCodes) {
        const LocaleTables* tables = localization.TablesOf(code);
        ASSERT_NE(tables, nullptr) << code;
        for (const auto& [table, entries] : english->Tables()) {
            for (const auto& [key, englishText] : entries) {
                const std::string* text = tables->Find(table, key);
                if (!text) continue;  // reported by the key test
                EXPECT_FALSE(text->empty()) << code << " " << table << "/" << key;
                // Each text is measured against the form count of its own language, so a
                // translation may have more or fewer forms than English and still match.
                auto expected = PlaceholdersOf(englishText, PluralRules::FormCount("en"));
                auto actual = PlaceholdersOf(*text, PluralRules::FormCount(code));
                EXPECT_TRUE(expected == actual)
                    << code << " " << table << "/" << key << ": \"" << *text << "\"";
            }
        }
    }
}
