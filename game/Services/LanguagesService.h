// The process-wide list of offered languages: every Language asset in the resource
// folder "DataObjects/Languages", in the order the asset loader returns them (by name).
// Assets are loaded once, so a language stays the same object for the whole process.
//
//   auto& languages = Services::LanguagesService::Instance();
//   languages.LoadLanguages();
//   for (const LanguagePtr& language : languages.GetLanguages()) ...
#pragma once

#include <vector>

#include "Core/Service.h"
#include "Services/ILanguagesService.h"

namespace Services {

class LanguagesService : public Core::Service<LanguagesService>, public ILanguagesService {
public:
    LanguagesService() = default;

    const std::vector<LanguagePtr>& GetLanguages() const override { return languages; }
    // Fills the list from the resource folder. An asset that cannot be read is left out
    // with one error line naming its file and field, so one bad file costs one language.
    void LoadLanguages();

private:
    std::vector<LanguagePtr> languages;
};

}  // namespace Services
