/*
 * Finds the assets root and turns resource paths into paths below it. Root prefers the override
 * and otherwise uses the default, which is searched for once. FileOf and FolderOf let IsValid
 * judge the text before joining it to the root.
 */
#include "Runtime/Resources/AssetPaths.h"

#include <system_error>

#ifndef HEXSCAPE_ASSETS_FROM_BINARY
#error "HEXSCAPE_ASSETS_FROM_BINARY must name the installed assets relative to the binary"
#endif

namespace Runtime {
namespace {

std::filesystem::path& OverrideRoot() {
    static std::filesystem::path root;
    return root;
}

std::string_view WithoutTrailingSlash(std::string_view path) {
    if (!path.empty() && path.back() == '/') path.remove_suffix(1);
    return path;
}

}  // namespace

std::vector<std::filesystem::path> AssetPaths::DefaultCandidates() {
    std::error_code error;
    // Linux's link to the running program makes the search independent of the working directory.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || program.empty()) return {};
    const std::filesystem::path folder = program.parent_path();
    return {folder / "assets", (folder / HEXSCAPE_ASSETS_FROM_BINARY).lexically_normal()};
}

// The result is cached even when empty, so a folder created after the first call is not noticed.
std::filesystem::path AssetPaths::DefaultRoot() {
    static const std::filesystem::path root = [] {
        for (const std::filesystem::path& candidate : DefaultCandidates()) {
            std::error_code error;
            if (std::filesystem::is_directory(candidate, error)) return candidate;
        }
        return std::filesystem::path();
    }();
    return root;
}

std::filesystem::path AssetPaths::Root() {
    const auto& root = OverrideRoot();
    return root.empty() ? DefaultRoot() : root;
}

void AssetPaths::SetRoot(const std::filesystem::path& root) { OverrideRoot() = root; }

bool AssetPaths::IsValid(std::string_view resourcePath) {
    std::string_view path = WithoutTrailingSlash(resourcePath);
    if (path.empty() || path.front() == '/') return false;
    for (char c : path)
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    std::size_t start = 0;
    // The `<=` lets a separator at the end yield one more, empty segment: "a//" loses one slash,
    // and the "a/" that is left is refused.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

std::filesystem::path AssetPaths::FileOf(std::string_view resourcePath,
                                         std::string_view extension) {
    // A trailing slash is valid for a folder, but here it would give a file named only by its
    // extension.
    if (!IsValid(resourcePath) || resourcePath.back() == '/' || Root().empty()) return {};
    std::string relative(resourcePath);
    // Appending as text keeps dots in the name: "v1.2" becomes "v1.2.json".
    relative += extension;
    return Root() / std::filesystem::path(relative);
}

std::filesystem::path AssetPaths::FolderOf(std::string_view resourcePath) {
    if (!IsValid(resourcePath) || Root().empty()) return {};
    return Root() / std::filesystem::path(std::string(WithoutTrailingSlash(resourcePath)));
}

}  // namespace Runtime
