/*
 * Takes three storage and settings flags out of a command line and later puts them into effect.
 * Extract only parses, filling the struct's fields; Apply does the work in a fixed order: check
 * the language, switch the data directory, write the preferences, then update settings that are
 * already loaded. A field left unset makes Apply skip its step.
 */
#include "Services/SettingsArguments.h"

#include <stdexcept>

#include "Runtime/Localization/Localization.h"
#include "Runtime/Storage/Preferences.h"
#include "Runtime/Storage/StoragePaths.h"
#include "Services/SettingsService.h"

namespace Services {

std::string SettingsArguments::Extract(std::vector<std::string>& arguments,
                                       SettingsArguments& result) {
    // The caller's list is replaced only at the end, so on an error it is still whole, though
    // `result` may already hold earlier flags.
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--no-tutorial") {
            result.noTutorial = true;
            continue;
        }
        if (argument != "--data-dir" && argument != "--lang") {
            rest.push_back(argument);
            continue;
        }
        const char* valueName = argument == "--data-dir" ? "DIR" : "CODE";
        if (i + 1 >= arguments.size() || arguments[i + 1].empty())
            return "Option " + argument + " needs a value " + valueName;
        // Stepping `i` consumes the value too: for {"--lang", "de", "-x"}, index 1 gives "de", the
        // loop goes on at 2, and {"-x"} remains. A repeated flag overwrites its earlier value.
        const std::string& value = arguments[++i];
        if (argument == "--data-dir")
            result.dataDirectory = std::filesystem::path(value);
        else
            result.languageCode = value;
    }
    arguments = std::move(rest);
    return "";
}

std::string SettingsArguments::Usage() {
    return "  --data-dir DIR      keep data files and preferences under DIR\n"
           "  --no-tutorial       turn the tutorial off (saved)\n"
           "  --lang CODE         play in the language of locale CODE, e.g. de (saved)\n";
}

void SettingsArguments::Apply() const {
    // Null from here on means that no language was asked for, since an unknown code throws below.
    const Runtime::Locale* locale = nullptr;
    if (languageCode) {
        Runtime::Localization& localization = Runtime::Localization::Instance();
        locale = localization.GetLocale(*languageCode);
        if (!locale) {
            std::string offered;
            for (const Runtime::Locale& available : localization.AvailableLocales())
                offered += (offered.empty() ? "" : ", ") + available.code;
            throw std::invalid_argument("Unknown language code '" + *languageCode +
                                        "' for --lang; offered: " + offered);
        }
    }
    // The language was checked first, so a refused run leaves no trace on disk.
    if (dataDirectory) {
        Runtime::StoragePaths::EnsureDirectory(*dataDirectory);
        Runtime::StoragePaths::SetDataDirectory(*dataDirectory);
        // Reopened after the directory is set, so that Current() below writes to the store under
        // the new directory.
        Runtime::Preferences::ReopenCurrent();
    }
    // With --data-dir alone no preference is written.
    if (!noTutorial && !locale) return;

    // Written to the store, so that loading the settings later picks them up; settings
    // already loaded take them at once.
    Runtime::Preferences& preferences = Runtime::Preferences::Current();
    if (noTutorial) preferences.SetInt(SettingsService::TutorialKey, 0);
    if (locale) preferences.SetString(SettingsService::LocaleKey, locale->code);
    preferences.Save();

    SettingsService& settings = SettingsService::Instance();
    // Loaded settings hold their own values, and their next Save would write the old ones over the
    // store. When they are not loaded, Save would refuse, and the store already has the values.
    if (settings.IsLoaded()) {
        if (noTutorial) settings.SetTutorialEnabled(false);
        if (locale) settings.ChangeLanguage(*locale);
        settings.Save();
    }
}

}  // namespace Services
