/*
 * Resolves asset paths against a root that is looked up on each call, so SetRoot affects later
 * lookups but not paths already handed out.
 */
#include "Runtime/Assets.h"

namespace Runtime {
namespace {

std::filesystem::path& RootOverride() {
    static std::filesystem::path root;
    return root;
}

}  // namespace

std::filesystem::path Assets::Root() {
    if (!RootOverride().empty()) return RootOverride();
    return std::filesystem::path(HEXSCAPE_SOURCE_ASSETS);
}

void Assets::SetRoot(const std::filesystem::path& root) { RootOverride() = root; }

std::filesystem::path Assets::Path(std::string_view resourcePath) {
    // Joining with an absolute path discards the root, so resourcePath must be relative.
    return Root() / std::filesystem::path(resourcePath);
}

}  // namespace Runtime
