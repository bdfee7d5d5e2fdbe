// One file of the player's data directory, as the data-file loaders handle it: its path
// (a plain name, never a folder of its own), its bytes, an atomic replacement (temporary
// file, flushed, renamed over the old one) and keeping a file that cannot be used aside.
//   auto path = Utils::DataFile::PathOf("statistics.dat");
//   Utils::DataFile::Write(path, bytes);
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Utils {

class DataFile {
public:
    // Whether `name` can name a file of the data directory and nothing else: not empty,
    // not "." or "..", no folder separator, no control character.
    static bool IsPlainName(std::string_view name);
    // The data directory, "/" and the name; a name that is not plain is an
    // InvalidOperationError.
    static std::filesystem::path PathOf(std::string_view name);

    // Whether a file (not a folder) is at the path.
    static bool Exists(const std::filesystem::path& path);
    // The whole file, or nothing when there is none; a StorageError when it cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& path);
    // Replaces the file atomically; a StorageError leaves the old one as it was.
    static void Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    // Deletes the file; a missing one is no error.
    static void Delete(const std::filesystem::path& path);
    // Moves a file that cannot be used to "<name>.unreadable-<n>" and logs one error line
    // naming it, the reason and where it went.
    static void KeepAside(const std::filesystem::path& path, std::string_view reason);

    static std::span<const std::uint8_t> Bytes(std::string_view content) {
        return {reinterpret_cast<const std::uint8_t*>(content.data()), content.size()};
    }
};

}  // namespace Utils
