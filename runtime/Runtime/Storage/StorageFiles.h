// Safe file operations for the player's files: whole-file reads, writes that replace
// the old file atomically (a crash mid-write leaves the previous file intact), and
// keeping a damaged file aside under a new name instead of overwriting it.
//
//   Runtime::StorageFiles::WriteAtomically(path, text);           // throws StorageError
//   auto kept = Runtime::StorageFiles::KeepAside(path, "malformed");  // "x.json.malformed-1"
//   Runtime::StorageFiles::SetChangeObserver(sync);   // told after every change (the browser)
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Runtime {

class StorageFiles {
public:
    // The whole content of `path`, or nothing when the file does not exist.
    // Throws StorageError when it exists but cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& path);

    // Writes `content` to a temporary file beside `path`, flushes it to disk and renames
    // it over `path`. Creates the parent folders and removes the temporary files of earlier
    // writes of `path` that were cut off. Throws StorageError on any failure; the previous
    // file is then left as it was.
    static void WriteAtomically(const std::filesystem::path& path, std::string_view content);

    // Renames `path` to "<name>.<reason>-<n>" with the first n that names no existing
    // file, and returns the new path; nothing when the file could not be moved.
    static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path,
                                                          std::string_view reason);

    // Deletes `path`; a missing file is no error. Throws StorageError on failure.
    static void Remove(const std::filesystem::path& path);

    // Called after every write, keeping aside and removal that changed a file (the browser's
    // storage copies its files to persistent storage then); null calls nothing.
    using ChangeObserver = void (*)();
    static void SetChangeObserver(ChangeObserver observer) { changeObserver = observer; }

private:
    static void Changed() {
        if (changeObserver) changeObserver();
    }
    inline static ChangeObserver changeObserver = nullptr;
};

}  // namespace Runtime
