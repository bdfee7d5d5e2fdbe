// Where the game's data assets live: the assets folder of the source tree unless a
// run sets another root (an installed game, a test with its own files).
//
//   std::filesystem::path file = Runtime::Assets::Path("Localization/en.json");
#pragma once

#include <filesystem>
#include <string_view>

namespace Runtime {

class Assets {
public:
    // The current assets folder.
    static std::filesystem::path Root();
    // Makes `root` the assets folder of this process; an empty path restores the default.
    static void SetRoot(const std::filesystem::path& root);
    // The file or folder at `resourcePath` (forward slashes, relative to the root).
    static std::filesystem::path Path(std::string_view resourcePath);
};

}  // namespace Runtime
