// An offered language (authored data asset under "DataObjects/Languages"): its own name
// as shown in lists (`title`), its flag, and the code of the locale it selects. Assets
// are shared read-only; two languages are the same when they are the same asset.
//
//   std::shared_ptr<const Language> german = Language::Load("DataObjects/Languages/German.json");
//   localization.SetSelectedLocale(*localization.GetLocale(german->LocaleCode()));
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "Definitions/Flag.h"

class Language {
public:
    // Reads the asset at `resourcePath` below the assets folder; throws AssetError.
    static std::shared_ptr<const Language> Load(const std::string& resourcePath);
    static std::shared_ptr<const Language> FromJson(const nlohmann::json& json, std::string name,
                                                    const std::string& file);

    // The asset's name (its file name without extension), e.g. "German".
    const std::string& Name() const { return name; }
    const std::string& Title() const { return title; }
    const Flag& GetFlag() const { return flag; }
    const std::string& LocaleCode() const { return locale; }

    // "German (Language)".
    std::string ToString() const { return name + " (Language)"; }

private:
    std::string name;
    std::string title;
    Flag flag;
    std::string locale;
};

using LanguagePtr = std::shared_ptr<const Language>;
