/*
 * Keeps key-value settings in a JSON object in memory and mirrors them to one file. Construction
 * reads the file once; getters and setters then touch only the object, and Save writes it back if
 * the dirty flag is set. An unreadable or malformed file is moved aside and the object stays
 * empty, so each getter falls back to its default. If that move fails, keepAsidePending makes Save
 * try again before it may write over the file.
 */
#include "Runtime/Storage/Preferences.h"

#include <limits>

#include "Runtime/Core/Log.h"
#include "Runtime/Storage/StorageError.h"
#include "Runtime/Storage/StorageFiles.h"
#include "Runtime/Storage/StoragePaths.h"

namespace Runtime {

Preferences::Preferences(std::filesystem::path file) : file(std::move(file)) { Read(); }

std::unique_ptr<Preferences>& Preferences::CurrentSlot() {
    static std::unique_ptr<Preferences> current;
    return current;
}

Preferences& Preferences::Current() {
    auto& current = CurrentSlot();
    if (!current) current = std::make_unique<Preferences>(StoragePaths::PreferencesFile());
    return *current;
}

// References obtained earlier from Current() dangle after this, so callers must fetch the store
// again.
void Preferences::ReopenCurrent() { CurrentSlot().reset(); }

void Preferences::Read() {
    std::optional<std::string> text;
    try {
        text = StorageFiles::Read(file);
    } catch (const StorageError& error) {
        ReportMalformed(error.what());
        return;
    }
    if (!text) return;

    // With exceptions switched off, a parse error comes back as a discarded value. An empty file
    // takes that path too.
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) {
        ReportMalformed("not valid JSON");
        return;
    }
    if (!parsed.is_object()) {
        ReportMalformed("not a JSON object");
        return;
    }
    values = std::move(parsed);
}

void Preferences::ReportMalformed(const std::string& reason) {
    std::optional<std::filesystem::path> aside = StorageFiles::KeepAside(file, "malformed");
    keepAsidePending = !aside;
    if (aside)
        Log::Error("Preferences file {0} is malformed ({1}); kept it as {2} and using defaults",
                   file.string(), reason, aside->string());
    else
        Log::Error(
            "Preferences file {0} is malformed ({1}) and could not be kept aside; using defaults",
            file.string(), reason);
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    auto found = values.find(key);
    if (found == values.end() || !found->is_number_integer()) return defaultValue;
    // The parser stores non-negative integers as unsigned, while SetInt stores signed ones, so
    // both forms are range-checked. A stored 3000000000 exceeds 2147483647 and gives the default
    // instead of wrapping.
    if (found->is_number_unsigned()) {
        auto value = found->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return defaultValue;
        return static_cast<int>(value);
    }
    auto value = found->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return defaultValue;
    return static_cast<int>(value);
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    auto found = values.find(key);
    // Integers pass as well, so a value stored by SetInt as 3 reads as 3.0; GetInt, in contrast,
    // rejects a stored 3.0.
    if (found == values.end() || !found->is_number()) return defaultValue;
    return found->get<float>();
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    auto found = values.find(key);
    if (found == values.end() || !found->is_string()) return defaultValue;
    return found->get<std::string>();
}

void Preferences::SetInt(const std::string& key, int value) {
    values[key] = value;
    dirty = true;
}

void Preferences::SetFloat(const std::string& key, float value) {
    // NaN and infinity have no JSON form and are written as null, so after a reload GetFloat gives
    // its default for them.
    values[key] = value;
    dirty = true;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    values[key] = value;
    dirty = true;
}

bool Preferences::HasKey(const std::string& key) const { return values.contains(key); }

void Preferences::DeleteKey(const std::string& key) {
    if (values.erase(key) > 0) dirty = true;
}

void Preferences::DeleteAll() {
    if (!values.empty()) dirty = true;
    values = nlohmann::json::object();
}

void Preferences::Save() {
    if (!dirty) return;
    // The malformed file may have vanished since it was read, in which case nothing needs moving.
    if (keepAsidePending && std::filesystem::exists(file)) {
        if (!StorageFiles::KeepAside(file, "malformed"))
            throw StorageError(
                Format("Could not write {0}: the malformed file there could not be kept aside",
                       file.string()));
    }
    keepAsidePending = false;
    // Invalid UTF-8 in a stored string is written as replacement characters, not refused.
    StorageFiles::WriteAtomically(
        file, values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    // Cleared only once the write has returned: if it throws, the changes still count as unsaved
    // and the next Save tries again.
    dirty = false;
}

}  // namespace Runtime
