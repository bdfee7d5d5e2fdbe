/*
 * Reads a language's title, locale code and flag, with the two texts going through a helper that
 * refuses empty strings.
 */
#include "Definitions/Language.h"

#include "Runtime/Resources/AssetReader.h"

namespace {

std::string RequiredText(const Runtime::AssetReader& reader, std::string_view key) {
    // Keeping the member's own reader lets the failure be reported on that key rather than on the
    // whole object.
    Runtime::AssetReader member = reader.Member(key);
    std::string text = member.AsString();
    if (text.empty()) member.Fail("must not be empty");
    return text;
}

}  // namespace

std::shared_ptr<Language> Language::Read(const Runtime::AssetReader& reader) {
    auto language = std::make_shared<Language>();
    language->title = RequiredText(reader, "title");
    language->locale = RequiredText(reader, "locale");
    language->flag = Flag::Read(reader.Member("flag"));
    return language;
}
