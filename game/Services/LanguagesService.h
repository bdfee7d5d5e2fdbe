// The process-wide list of offered languages: every Language asset in the resource
// folder "DataObjects/Languages", ordered by file name. Loading again keeps the asset
// objects already loaded, so a language stays the same object for the whole process.
//
//   auto& languages = Services::LanguagesService::Instance();
//   languages.LoadLanguages();
//   for (const LanguagePtr& language : languages.GetLanguages()) ...
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Services/ILanguagesService.h"

namespace Services {

class LanguagesService : public ILanguagesService {
public:
    static constexpr const char* ResourceFolder = "DataObjects/Languages";

    // The one instance of the process, made on first use.
    static LanguagesService& Instance();

    const std::vector<LanguagePtr>& GetLanguages() const override { return languages; }
    // Fills the list from the resource folder. An asset that cannot be read is left out
    // with one error line naming its file and field.
    void LoadLanguages();

private:
    std::vector<LanguagePtr> languages;
    std::map<std::string, LanguagePtr> loaded;  // by resource path
};

}  // namespace Services
