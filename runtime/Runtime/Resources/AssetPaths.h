// Where the data assets live and how a resource path maps to a file. A resource path is
// relative to the assets root, uses "/" and has no extension: "DataObjects/Cell Types/Common"
// is <root>/DataObjects/Cell Types/Common.json. The root is found from the program's own
// place (see DefaultRoot) unless SetRoot chose another one (tests).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Runtime {

class AssetPaths {
public:
    // The folder that holds every asset.
    static std::filesystem::path Root();
    // Chooses another assets folder; an empty path goes back to the built-in one.
    static void SetRoot(const std::filesystem::path& root);
    // The first folder of DefaultCandidates() that exists, found once; empty when none
    // does (then no resource path names a file).
    static std::filesystem::path DefaultRoot();
    // Where a program looks for its assets, in order: an "assets" folder beside the program
    // (a copied game; the build tree links one there), then the installed assets reached
    // from the program's folder (<prefix>/bin -> <prefix>/share/hexscape/assets).
    static std::vector<std::filesystem::path> DefaultCandidates();

    // Whether a resource path stays inside the assets root: relative, "/"-separated,
    // no empty, "." or ".." segment, no backslash or control character. A trailing "/"
    // (a folder path such as "DataObjects/Cell Types/") is allowed.
    static bool IsValid(std::string_view resourcePath);

    // The file of a resource path with the given extension; an invalid path, or no assets
    // root, gives an empty path, so that text from outside (a saved game) can never reach files
    // outside the root.
    static std::filesystem::path FileOf(std::string_view resourcePath,
                                        std::string_view extension = ".json");
    // The folder of a folder resource path ("DataObjects/Languages" or ".../"); empty if
    // invalid or without an assets root.
    static std::filesystem::path FolderOf(std::string_view resourcePath);
};

}  // namespace Runtime
