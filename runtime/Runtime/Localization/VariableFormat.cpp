/*
 * Copies the text from left to right, replacing each closed placeholder whose variable is known.
 * Inserted values are not scanned again, so braces inside a value stay literal. For a plural
 * placeholder, PluralForm splits the forms, asks PluralRules for an index and puts the value in
 * place of each "#".
 */
#include "Runtime/Localization/VariableFormat.h"

#include <charconv>
#include <vector>

#include "Runtime/Localization/PluralRules.h"

namespace Runtime {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        // For the last part `end` is npos and substr cuts the length to what is left. Even an
        // empty text yields one part, so PluralForm can rely on size() - 1.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::string PluralForm(std::string_view value, std::string_view forms,
                       std::string_view localeCode) {
    std::vector<std::string_view> options = Split(forms, '|');
    long long number = 0;
    auto parsed = std::from_chars(value.data(), value.data() + value.size(), number);
    // A value that is not a whole number takes the last (general) form.
    std::size_t index = options.size() - 1;
    // The whole value must parse: "3.5" stops at the point and keeps the last form. The clamp
    // covers a text with too few forms: 5 in Russian gives index 2, which becomes 1 when two are
    // listed.
    if (parsed.ec == std::errc() && parsed.ptr == value.data() + value.size())
        index =
            std::min<std::size_t>(PluralRules::FormIndex(localeCode, number), options.size() - 1);
    std::string form;
    for (char c : options[index]) {
        if (c == '#')
            form += value;
        else
            form += c;
    }
    return form;
}

}  // namespace

std::string VariableFormat::Fill(std::string_view text, const LocalizationVariables& variables,
                                 std::string_view localeCode) {
    std::string out;
    out.reserve(text.size() + 16);
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '{') {
            out += text[i++];
            continue;
        }
        std::size_t close = text.find('}', i + 1);
        // An opening brace that is never closed ends the search, and the rest is copied as it
        // stands.
        if (close == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        std::string_view inside = text.substr(i + 1, close - i - 1);
        // For "{amount:plural:# tile|# tiles}" with 3 in English, the name is "amount", the rest
        // after the colon starts with the tag, and form 1 gives "3 tiles".
        std::string_view name = inside.substr(0, inside.find(':'));
        auto variable = variables.find(name);
        if (variable == variables.end()) {
            out.append(text.substr(i, close - i + 1));
        } else if (name.size() == inside.size()) {
            out += variable->second;
        } else {
            std::string_view rest = inside.substr(name.size() + 1);
            constexpr std::string_view pluralTag = "plural:";
            // Any other tag is ignored and the plain value is used.
            if (rest.substr(0, pluralTag.size()) == pluralTag)
                out += PluralForm(variable->second, rest.substr(pluralTag.size()), localeCode);
            else
                out += variable->second;
        }
        i = close + 1;
    }
    return out;
}

}  // namespace Runtime
