// The player's key-value preferences (integers, floats, strings by key) in one JSON file (see
// StoragePaths). A missing key gives the caller's default; Save() replaces the file atomically;
// a damaged file gives the defaults, one error line, and is kept aside under a new name.
//   Runtime::Preferences::Current().SetInt("Music", 0);  Runtime::Preferences::Current().Save();
#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace Runtime {

class Preferences {
public:
    // Opens the store kept in `file`, reading it now.
    explicit Preferences(std::filesystem::path file);

    // The process-wide store at StoragePaths::PreferencesFile(), opened on first use.
    static Preferences& Current();
    // Drops the process-wide store (unsaved changes included) so that the next
    // Current() opens the file at the present location, e.g. after a data directory
    // was set for this run.
    static void ReopenCurrent();

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the store to its file when anything changed since it was read or last
    // saved. Throws StorageError when the file cannot be written.
    void Save();

    const std::filesystem::path& File() const { return file; }

private:
    void Read();
    void ReportMalformed(const std::string& reason);

    std::filesystem::path file;
    nlohmann::json values = nlohmann::json::object();
    bool dirty = false;
    // A malformed file that could not be moved aside: Save() moves it first, or fails.
    bool keepAsidePending = false;

    static std::unique_ptr<Preferences>& CurrentSlot();
};

}  // namespace Runtime
