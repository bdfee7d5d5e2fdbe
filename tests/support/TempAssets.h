// A throw-away assets root for tests: files written into a fresh temporary folder that
// becomes the assets root while the object lives.
//
//   TempAssets assets;
//   assets.Write("DataObjects/Cell Types/Common", R"({"type": "CellType"})");
//   auto type = Runtime::Resources::Load<CellType>("DataObjects/Cell Types/Common");
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "Runtime/Resources/AssetPaths.h"
#include "Runtime/Resources/Resources.h"

class TempAssets {
public:
    TempAssets() {
        std::random_device device;
        root = std::filesystem::temp_directory_path() /
               ("hexscape-assets-" + std::to_string(device()) + std::to_string(device()));
        std::filesystem::create_directories(root);
        previousRoot = Runtime::AssetPaths::Root();
        Runtime::AssetPaths::SetRoot(root);
        Runtime::Resources::UnloadAll();
    }
    ~TempAssets() {
        Runtime::Resources::UnloadAll();
        Runtime::AssetPaths::SetRoot(previousRoot == Runtime::AssetPaths::DefaultRoot()
                                         ? std::filesystem::path()
                                         : previousRoot);
        std::error_code error;
        std::filesystem::remove_all(root, error);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // Writes <root>/<resourcePath>.json.
    std::filesystem::path Write(const std::string& resourcePath, const std::string& text) const {
        std::filesystem::path file = root / (resourcePath + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        return file;
    }

    const std::filesystem::path& Root() const { return root; }

private:
    std::filesystem::path root;
    std::filesystem::path previousRoot;
};
