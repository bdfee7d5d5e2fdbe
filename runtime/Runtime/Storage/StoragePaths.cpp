/*
 * Works out the folders and files the player's data lives in. A directory set through
 * SetDataDirectory wins for data and preferences alike; without one, each request reads the
 * environment afresh and falls back to the home directory. Only EnsureDirectory touches the disk
 * to create folders, so a caller about to write has to see that the folder exists.
 */
#include "Runtime/Storage/StoragePaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "Runtime/Core/TextForm.h"
#include "Runtime/Storage/StorageError.h"

namespace Runtime {
namespace {

// An empty path means that no override is set.
std::filesystem::path& DataDirectoryOverride() {
    static std::filesystem::path directory;
    return directory;
}

// An empty HOME counts as unset; the user database comes next and the current directory is the
// last resort.
std::filesystem::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return std::filesystem::current_path();
}

// An XDG base directory: the variable when it holds an absolute path (relative values
// are invalid and ignored), else the fallback below the home directory.
std::filesystem::path BaseDirectory(const char* variable, const char* fallbackBelowHome) {
    if (const char* value = std::getenv(variable); value && *value) {
        std::filesystem::path path(value);
        if (path.is_absolute()) return path;
    }
    return HomeDirectory() / fallbackBelowHome;
}

}  // namespace

std::filesystem::path StoragePaths::DataDirectory() {
    if (!DataDirectoryOverride().empty()) return DataDirectoryOverride();
    return BaseDirectory("XDG_DATA_HOME", ".local/share") / ApplicationFolder;
}

// An absolute `name` would replace the data directory, as joining paths does, so names must be
// relative.
std::filesystem::path StoragePaths::DataFile(std::string_view name) {
    return DataDirectory() / std::filesystem::path(name);
}

std::filesystem::path StoragePaths::PreferencesFile() {
    if (!DataDirectoryOverride().empty()) return DataDirectoryOverride() / PreferencesFileName;
    return BaseDirectory("XDG_CONFIG_HOME", ".config") / ApplicationFolder / PreferencesFileName;
}

void StoragePaths::SetDataDirectory(const std::filesystem::path& directory) {
    // Made absolute now, so that a later change of the working directory does not move the files.
    DataDirectoryOverride() = directory.empty() ? directory : std::filesystem::absolute(directory);
}

bool StoragePaths::HasDataDirectoryOverride() { return !DataDirectoryOverride().empty(); }

void StoragePaths::EnsureDirectory(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    // An existing directory is no error.
    if (error || !std::filesystem::is_directory(directory))
        throw StorageError(Format("Could not create the directory {0}: {1}", directory.string(),
                                  error ? error.message() : std::string("not a directory")));
}

}  // namespace Runtime
