// Where the data assets live and how a resource path maps to a file. A resource path is
// relative to the assets root, uses "/" and has no extension: "DataObjects/Cell Types/Common"
// is <root>/DataObjects/Cell Types/Common.json. The root is the source assets folder unless
// SetRoot chose another one (tests, an installed game).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Runtime {

class AssetPaths {
public:
    // The folder that holds every asset.
    static std::filesystem::path Root();
    // Chooses another assets folder; an empty path goes back to the built-in one.
    static void SetRoot(const std::filesystem::path& root);
    // The assets folder the build was configured with.
    static std::filesystem::path DefaultRoot();

    // Whether a resource path stays inside the assets root: relative, "/"-separated,
    // no empty, "." or ".." segment, no backslash or control character. A trailing "/"
    // (a folder path such as "DataObjects/Cell Types/") is allowed.
    static bool IsValid(std::string_view resourcePath);

    // The file of a resource path with the given extension; an invalid path gives an empty
    // path, so that text from outside (a saved game) can never reach files outside the root.
    static std::filesystem::path FileOf(std::string_view resourcePath,
                                        std::string_view extension = ".json");
    // The folder of a folder resource path ("DataObjects/Languages" or ".../"); empty if invalid.
    static std::filesystem::path FolderOf(std::string_view resourcePath);
};

}  // namespace Runtime
