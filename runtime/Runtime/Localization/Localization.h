// The localisation facility: the locales the game offers (one string-table file each,
// assets/Localization/<code>.json), the selected locale with a change notice, the
// initialisation that reads the tables, and localised strings by table and key.
//
//   auto& localization = Runtime::Localization::Instance();
//   localization.SetSelectedLocale(*localization.GetLocale("de"));
//   std::string text = localization.GetString("Rewards", "Tiles", {{"amount", "3"}});
//
// Anything that needs the tables finishes the initialisation first, so no call ever
// sees half of them. A key missing in the selected locale falls back to English and
// logs one error line naming the key and the locale (once per key and locale).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Runtime/Core/Event.h"
#include "Runtime/Localization/Locale.h"
#include "Runtime/Localization/LocaleTables.h"
#include "Runtime/Localization/LocalizationOperation.h"
#include "Runtime/Localization/VariableFormat.h"

namespace Runtime {

class Localization {
public:
    static constexpr std::string_view FallbackCode = "en";

    // A facility over the locale files in `folder`. The selected locale starts as
    // `startupCode` when given and offered, else the system's language (LC_ALL,
    // LC_MESSAGES, LANG) when offered, else English, else the first offered locale.
    explicit Localization(std::filesystem::path folder, std::string startupCode = {});
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    // The process-wide facility over the assets folder "Localization", made on first use.
    static Localization& Instance();
    // Replaces the process-wide facility (tests, or a run that chose its own assets).
    // Objects bound to the old one must be gone by then.
    static void SetInstance(std::unique_ptr<Localization> localization);

    LocalizationOperation& InitializationOperation() { return operation; }
    // Advances the initialisation by one step; the frame loop calls it every frame.
    void Update() { operation.Step(); }

    // The offered locales, ordered by code.
    const std::vector<Locale>& AvailableLocales();
    // The offered locale with that code, or nullptr.
    const Locale* GetLocale(std::string_view code);

    // Throws InvalidOperationError when no locale is offered at all.
    const Locale& SelectedLocale();
    // Selects an offered locale (matched by code) and raises OnSelectedLocaleChanged
    // when it differs from the selected one. Throws InvalidOperationError for a locale
    // that is not offered.
    void SetSelectedLocale(const Locale& locale);
    Event<const Locale&> OnSelectedLocaleChanged;

    // The string in the selected locale with `variables` filled in (see VariableFormat).
    std::string GetString(std::string_view table, std::string_view key,
                          const LocalizationVariables& variables = {});
    // The tables of an offered locale, or nullptr.
    const LocaleTables* TablesOf(std::string_view code);

    // The language code of the system's locale variables ("pt" for "pt_BR.UTF-8"), or "".
    static std::string SystemLanguageCode();

private:
    void LoadFile(int index);
    void ChooseStartupLocale();
    void EnsureInitialized() { operation.WaitForCompletion(); }

    std::filesystem::path folder;
    std::string startupCode;
    std::vector<std::filesystem::path> files;
    std::vector<Locale> locales;
    std::map<std::string, LocaleTables, std::less<>> tables;
    std::string selectedCode;
    std::set<std::string, std::less<>> reportedMissing;
    LocalizationOperation operation;
};

}  // namespace Runtime
