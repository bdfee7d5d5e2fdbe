// The string tables of one locale, read from its file under assets/Localization:
//
//   { "locale": { "code": "de", "name": "German", "font": "DejaVuSans" },
//     "tables": { "Menu": { "Play": "Spielen", ... }, ... } }
//
// Parse() checks the whole file and fails with a LocalizationError naming the file and
// the field at fault; Find() looks a string up by table and key.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Runtime/Localization/Locale.h"

namespace Runtime {

struct LocalizationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class LocaleTables {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    static LocaleTables Parse(std::string_view text, const std::string& fileName);

    const Locale& GetLocale() const { return locale; }
    const std::map<std::string, Table, std::less<>>& Tables() const { return tables; }
    // The string, or nullptr when the table or the key is missing.
    const std::string* Find(std::string_view table, std::string_view key) const;

private:
    Locale locale;
    std::map<std::string, Table, std::less<>> tables;
};

}  // namespace Runtime
