// An offered language (a data asset in "DataObjects/Languages/"): its own name as shown
// in lists (`title`), its flag, and the code of the locale it selects. Assets are loaded
// once and shared, so two languages are the same when they are the same object.
//
//   auto german = Runtime::Resources::Load<Language>("DataObjects/Languages/German");
//   localization.SetSelectedLocale(*localization.GetLocale(german->LocaleCode()));
#pragma once

#include <memory>
#include <string>

#include "Definitions/Flag.h"
#include "Runtime/Resources/Asset.h"

namespace Runtime {
class AssetReader;
}

class Language : public Runtime::Asset {
public:
    static constexpr const char* Folder = "DataObjects/Languages/";

    const std::string& Title() const { return title; }
    const Flag& GetFlag() const { return flag; }
    const std::string& LocaleCode() const { return locale; }

    // "title" and "locale" are required non-empty texts; "flag" is a Flag.
    static std::shared_ptr<Language> Read(const Runtime::AssetReader& reader);

    std::string title;
    Flag flag;
    std::string locale;
};

using LanguagePtr = std::shared_ptr<const Language>;
