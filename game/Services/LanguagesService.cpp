#include "Services/LanguagesService.h"

#include <algorithm>
#include <filesystem>

#include "Definitions/AssetError.h"
#include "Runtime/Assets.h"
#include "Runtime/Log.h"

namespace Services {

LanguagesService& LanguagesService::Instance() {
    static LanguagesService instance;
    return instance;
}

void LanguagesService::LoadLanguages() {
    const std::filesystem::path folder = Runtime::Assets::Path(ResourceFolder);
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            names.push_back(entry.path().filename().string());
    if (error)
        Runtime::Log::Error("Could not list the languages in {0}: {1}", folder.string(),
                            error.message());
    std::sort(names.begin(), names.end());

    std::vector<LanguagePtr> found;
    for (const std::string& name : names) {
        const std::string resourcePath = std::string(ResourceFolder) + "/" + name;
        auto cached = loaded.find(resourcePath);
        if (cached != loaded.end()) {
            found.push_back(cached->second);
            continue;
        }
        try {
            LanguagePtr language = Language::Load(resourcePath);
            loaded.emplace(resourcePath, language);
            found.push_back(std::move(language));
        } catch (const AssetError& assetError) {
            Runtime::Log::Error("Skipped the language {0}", assetError.what());
        }
    }
    languages = std::move(found);
}

}  // namespace Services
