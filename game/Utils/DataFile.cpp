/*
 * Turns a bare name into a path in the data directory and hands the byte work to
 * Runtime::StorageFiles. Only PathOf checks the name; the other methods use the path they get as
 * it is, so callers should obtain it from PathOf first.
 */
#include "Utils/DataFile.h"

#include <system_error>

#include "Runtime/Core/Errors.h"
#include "Runtime/Core/Log.h"
#include "Runtime/Core/TextForm.h"
#include "Runtime/Storage/StorageError.h"
#include "Runtime/Storage/StorageFiles.h"
#include "Runtime/Storage/StoragePaths.h"

namespace Utils {

bool DataFile::IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The cast matters where char is signed: a byte of 0x80 or more, as in UTF-8 names, would
    // otherwise be negative and count as a control character.
    for (char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

std::filesystem::path DataFile::PathOf(std::string_view name) {
    if (!IsPlainName(name))
        throw Runtime::InvalidOperationError("\"" + std::string(name) +
                                             "\" is not a plain file name of the data directory");
    return Runtime::StoragePaths::DataFile(name);
}

bool DataFile::Exists(const std::filesystem::path& path) {
    // The error-code overload reports a failed query here instead of throwing, so a path whose
    // status cannot be read counts as absent.
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

std::optional<std::string> DataFile::Read(const std::filesystem::path& path) {
    return Runtime::StorageFiles::Read(path);
}

void DataFile::Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    Runtime::StorageFiles::WriteAtomically(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void DataFile::Delete(const std::filesystem::path& path) { Runtime::StorageFiles::Remove(path); }

void DataFile::KeepAside(const std::filesystem::path& path, std::string_view reason) {
    // An empty result only changes the log line; the caller is not told that the file is still in
    // place.
    if (const auto aside = Runtime::StorageFiles::KeepAside(path, "unreadable"))
        Runtime::Log::Error("The data file {0} cannot be read ({1}); it is kept as {2}",
                            path.string(), reason, aside->string());
    else
        Runtime::Log::Error("The data file {0} cannot be read ({1}) and could not be moved aside",
                            path.string(), reason);
}

}  // namespace Utils
