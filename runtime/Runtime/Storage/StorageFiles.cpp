/*
 * Reads, replaces, sets aside and deletes whole files, turning system failures into StorageError
 * or an empty result. A write goes to a temporary file in the target's folder, is flushed, and is
 * then renamed over the target, so a reader finds either the old content or the new. Changed() is
 * called after each operation that altered a file, and not after one that failed or had nothing to
 * do.
 */
#include "Runtime/Storage/StorageFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "Runtime/Core/TextForm.h"
#include "Runtime/Storage/StorageError.h"
#include "Runtime/Storage/StoragePaths.h"

namespace Runtime {
namespace {

// Call this straight after the failing call, because later system calls may overwrite errno.
std::string SystemReason() { return std::strerror(errno); }

// Writes all of `content` to the open descriptor, retrying short writes.
bool WriteAll(int descriptor, std::string_view content) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t written = ::write(descriptor, data, left);
        if (written < 0) {
            // A signal arrived before anything was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself durable by flushing the folder's entry list.
void SyncDirectory(const std::filesystem::path& directory) {
    int descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    // Best effort: the rename has already happened by now, so a failure here is not reported.
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

// The temporary files of earlier writes of `path` that were cut off (a crash or a kill
// between creating one and renaming it) go, so that they never pile up beside the file.
void RemoveCutOffTemporaries(const std::filesystem::path& directory,
                             const std::filesystem::path& path) {
    const std::string prefix = path.filename().string() + ".tmp-";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        const std::string name = entry.path().filename().string();
        // The 6 matches the characters mkstemp puts in place of XXXXXX: for "a.json",
        // "a.json.tmp-x1Y2z3" is removed but "a.json.tmp-old" stays. Failures are ignored, as a
        // leftover does not hinder the new write.
        if (name.size() == prefix.size() + 6 && name.starts_with(prefix))
            std::filesystem::remove(entry.path(), error);
    }
}

}  // namespace

std::optional<std::string> StorageFiles::Read(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        // A missing file sets no error and gives nullopt; an error means that the check itself
        // failed, for example on a folder that may not be searched.
        if (error)
            throw StorageError(Format("Could not read {0}: {1}", path.string(), error.message()));
        return std::nullopt;
    }
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        throw StorageError(Format("Could not read {0}: {1}", path.string(), SystemReason()));
    std::ostringstream content;
    content << stream.rdbuf();
    if (stream.bad()) throw StorageError(Format("Could not read {0}", path.string()));
    // An empty file gives an empty string, which callers can tell from the nullopt of a missing
    // one.
    return content.str();
}

void StorageFiles::WriteAtomically(const std::filesystem::path& path, std::string_view content) {
    const std::filesystem::path directory =
        path.has_parent_path() ? path.parent_path() : std::filesystem::current_path();
    StoragePaths::EnsureDirectory(directory);
    RemoveCutOffTemporaries(directory, path);

    // The temporary file shares the target's folder because rename cannot cross file systems.
    // mkstemp fills in the X characters in place, so the string then holds the real name.
    std::string temporary = (directory / (path.filename().string() + ".tmp-XXXXXX")).string();
    int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0)
        throw StorageError(Format("Could not write {0}: {1}", path.string(), SystemReason()));

    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // pointing at incomplete content.
    bool written = WriteAll(descriptor, content) && ::fsync(descriptor) == 0;
    // Saved now, since close and unlink below may change errno.
    std::string reason = written ? std::string() : SystemReason();
    // Close runs whether or not the write succeeded, but its error is taken only if no earlier one
    // is held.
    if (::close(descriptor) != 0 && written) {
        written = false;
        reason = SystemReason();
    }
    if (written && ::rename(temporary.c_str(), path.c_str()) != 0) {
        written = false;
        reason = SystemReason();
    }
    if (!written) {
        ::unlink(temporary.c_str());
        throw StorageError(Format("Could not write {0}: {1}", path.string(), reason));
    }
    SyncDirectory(directory);
    Changed();
}

std::optional<std::filesystem::path> StorageFiles::KeepAside(const std::filesystem::path& path,
                                                             std::string_view reason) {
    // Tries numbered names until one is free: "a.json" with the reason "malformed" becomes
    // "a.json.malformed-1", or "-2" if that exists. Gives nullopt when no name works or the file
    // cannot be moved.
    for (int n = 1; n < 10000; ++n) {
        std::filesystem::path aside = path;
        aside += Format(".{0}-{1}", reason, n);
        std::error_code error;
        if (std::filesystem::exists(aside, error) || error) continue;
        // link + unlink never replaces a file that appeared meanwhile under the new name.
        if (::link(path.c_str(), aside.c_str()) == 0) {
            ::unlink(path.c_str());
            Changed();
            return aside;
        }
        if (errno == EEXIST) continue;
        // Folders that do not support hard links: rename, after the check above.
        if (::rename(path.c_str(), aside.c_str()) != 0) return std::nullopt;
        Changed();
        return aside;
    }
    return std::nullopt;
}

void StorageFiles::Remove(const std::filesystem::path& path) {
    std::error_code error;
    // Nothing was there to delete, which counts as success without a change notice.
    if (!std::filesystem::remove(path, error) && !error) return;
    if (error)
        throw StorageError(Format("Could not delete {0}: {1}", path.string(), error.message()));
    Changed();
}

}  // namespace Runtime
