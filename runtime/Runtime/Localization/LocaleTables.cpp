/*
 * Turns the text of one locale file into a LocaleTables, throwing at the first fault it meets. The
 * locale's fields are checked before the tables, and the result is built in a local value, so a
 * caller gets a complete one or none.
 */
#include "Runtime/Localization/LocaleTables.h"

#include <nlohmann/json.hpp>

#include "Runtime/Core/TextForm.h"

namespace Runtime {
namespace {

// Does not return, so callers may use the iterator right after their check. A missing font reads:
// de.json: field "locale.font" is missing.
[[noreturn]] void Fail(const std::string& fileName, const std::string& field,
                       const std::string& what) {
    throw LocalizationError(Format("{0}: field \"{1}\" {2}", fileName, field, what));
}

std::string RequiredString(const nlohmann::json& object, const char* name, const std::string& path,
                           const std::string& fileName) {
    auto found = object.find(name);
    if (found == object.end()) Fail(fileName, path + name, "is missing");
    if (!found->is_string() || found->get_ref<const std::string&>().empty())
        Fail(fileName, path + name, "must be a non-empty string");
    return found->get<std::string>();
}

}  // namespace

LocaleTables LocaleTables::Parse(std::string_view text, const std::string& fileName) {
    // Parse exceptions are off so that bad JSON surfaces as a LocalizationError, like the other
    // faults.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) throw LocalizationError(fileName + ": not valid JSON");
    if (!root.is_object()) throw LocalizationError(fileName + ": not a JSON object");

    LocaleTables result;
    auto locale = root.find("locale");
    if (locale == root.end()) Fail(fileName, "locale", "is missing");
    if (!locale->is_object()) Fail(fileName, "locale", "must be an object");
    result.locale.code = RequiredString(*locale, "code", "locale.", fileName);
    result.locale.name = RequiredString(*locale, "name", "locale.", fileName);
    result.locale.font = RequiredString(*locale, "font", "locale.", fileName);

    auto tables = root.find("tables");
    if (tables == root.end()) Fail(fileName, "tables", "is missing");
    if (!tables->is_object()) Fail(fileName, "tables", "must be an object");
    for (const auto& [tableName, entries] : tables->items()) {
        const std::string tablePath = "tables." + tableName;
        if (!entries.is_object()) Fail(fileName, tablePath, "must be an object");
        // Creates the table even when it has no entries, so an empty one is still found in
        // Tables().
        Table& table = result.tables[tableName];
        for (const auto& [key, value] : entries.items()) {
            // An empty string is accepted here, unlike in the locale's own fields.
            if (!value.is_string()) Fail(fileName, tablePath + "." + key, "must be a string");
            table.emplace(key, value.get<std::string>());
        }
    }
    return result;
}

// The pointer leads into this object's map and must not outlive it.
const std::string* LocaleTables::Find(std::string_view table, std::string_view key) const {
    auto foundTable = tables.find(table);
    if (foundTable == tables.end()) return nullptr;
    auto foundKey = foundTable->second.find(key);
    return foundKey == foundTable->second.end() ? nullptr : &foundKey->second;
}

}  // namespace Runtime
