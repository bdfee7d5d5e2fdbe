/*
 * Builds the language list from the assets in the language folder, loading each path on its own.
 */
#include "Services/LanguagesService.h"

#include "Runtime/Core/Log.h"
#include "Runtime/Resources/Resources.h"

namespace Services {

void LanguagesService::LoadLanguages() {
    std::vector<LanguagePtr> found;
    for (const std::string& path : Runtime::Resources::ListFolder(Language::Folder)) {
        // The try sits inside the loop so that an AssetError costs one language, not the list.
        try {
            if (auto language = Runtime::Resources::Load<Language>(path)) found.push_back(language);
        } catch (const Runtime::AssetError& error) {
            Runtime::Log::Error("Skipped the language: {0}", error.what());
        }
    }
    // Replaced only at the end, so another exception leaves the previous list whole.
    languages = std::move(found);
}

}  // namespace Services
