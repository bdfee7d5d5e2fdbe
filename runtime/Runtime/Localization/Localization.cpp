/*
 * Lists the locale files at construction, then reads one per step of the initialisation and
 * chooses the startup locale at the end. LoadFile fills `locales`, which keeps the order, and
 * `tables`, which is searched by code, so both hold the same locales. The instance queries finish
 * the initialisation before they touch either. A string is sought in the selected locale, then in
 * English, and last the key itself is returned.
 */
#include "Runtime/Localization/Localization.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "Runtime/Core/Errors.h"
#include "Runtime/Core/Log.h"
#include "Runtime/Resources/AssetPaths.h"
#include "Runtime/Storage/StorageError.h"
#include "Runtime/Storage/StorageFiles.h"

namespace Runtime {
namespace {

// A function-local static, so the slot exists whenever it is first asked for, whatever the order
// of static initialisation.
std::unique_ptr<Localization>& InstanceSlot() {
    static std::unique_ptr<Localization> instance;
    return instance;
}

}  // namespace

Localization::Localization(std::filesystem::path folder, std::string startupCode)
    : folder(std::move(folder)), startupCode(std::move(startupCode)) {
    std::error_code error;
    if (!std::filesystem::is_directory(this->folder, error)) {
        Log::Error("Localization folder {0} is missing", this->folder.string());
    } else {
        for (const auto& entry : std::filesystem::directory_iterator(this->folder, error))
            if (entry.is_regular_file() && entry.path().extension() == ".json")
                files.push_back(entry.path());
        // Directory order is unspecified. Since a file's name must be its locale's code, sorting
        // the paths also orders the locales.
        std::sort(files.begin(), files.end());
    }
    // A missing folder gives zero steps and so no locales. The callbacks hold `this`, so the
    // object must stay at its address; copying is deleted in the header.
    operation.totalSteps = static_cast<int>(files.size());
    operation.runStep = [this](int step) { LoadFile(step); };
    operation.finish = [this] { ChooseStartupLocale(); };
}

Localization& Localization::Instance() {
    auto& instance = InstanceSlot();
    if (!instance) instance = std::make_unique<Localization>(AssetPaths::FolderOf("Localization"));
    return *instance;
}

void Localization::SetInstance(std::unique_ptr<Localization> localization) {
    InstanceSlot() = std::move(localization);
}

void Localization::LoadFile(int index) {
    const std::filesystem::path& file = files[static_cast<std::size_t>(index)];
    const std::string name = file.filename().string();
    try {
        std::optional<std::string> text = StorageFiles::Read(file);
        // The file was listed at construction and may be gone by the time its step runs.
        if (!text) throw LocalizationError(name + ": the file disappeared");
        LocaleTables parsed = LocaleTables::Parse(*text, name);
        const Locale& locale = parsed.GetLocale();
        // This keeps codes unique within the folder: a de.json that claims "fr" is skipped and
        // cannot collide with fr.json.
        if (locale.code != file.stem().string())
            throw LocalizationError(Format(
                "{0}: field \"locale.code\" must be \"{1}\", the file's name, but is \"{2}\"", name,
                file.stem().string(), locale.code));
        // `locale` refers into `parsed`, so it must be copied before `parsed` is moved away.
        locales.push_back(locale);
        tables.emplace(locale.code, std::move(parsed));
    } catch (const LocalizationError& error) {
        Log::Error("Skipped the locale file {0}", error.what());
    } catch (const StorageError& error) {
        Log::Error("Skipped the locale file {0}", error.what());
    }
}

void Localization::ChooseStartupLocale() {
    // With no startup code, a system language of "fr" and no fr.json, the choice is "en".
    for (const std::string& code : {startupCode, SystemLanguageCode(), std::string(FallbackCode)}) {
        if (!code.empty() && tables.contains(code)) {
            selectedCode = code;
            return;
        }
    }
    // Without any locale selectedCode stays empty, and SelectedLocale() throws.
    if (!locales.empty()) selectedCode = locales.front().code;
}

const std::vector<Locale>& Localization::AvailableLocales() {
    EnsureInitialized();
    return locales;
}

const Locale* Localization::GetLocale(std::string_view code) {
    EnsureInitialized();
    auto found = tables.find(code);
    return found == tables.end() ? nullptr : &found->second.GetLocale();
}

const Locale& Localization::SelectedLocale() {
    // selectedCode is passed on as a view, so it must have its final value before the call below.
    EnsureInitialized();
    const Locale* locale = GetLocale(selectedCode);
    if (!locale) throw InvalidOperationError("No locale is available");
    return *locale;
}

// Only the code of the argument counts; listeners receive the stored locale. The code is changed
// before the event is raised, so a listener that asks for strings already gets the new language.
// Selecting the current locale again raises nothing.
void Localization::SetSelectedLocale(const Locale& locale) {
    const Locale* offered = GetLocale(locale.code);
    if (!offered) throw InvalidOperationError(Format("Locale {0} is not available", locale.code));
    if (offered->code == selectedCode) return;
    selectedCode = offered->code;
    OnSelectedLocaleChanged.Raise(*offered);
}

const LocaleTables* Localization::TablesOf(std::string_view code) {
    EnsureInitialized();
    auto found = tables.find(code);
    return found == tables.end() ? nullptr : &found->second;
}

std::string Localization::GetString(std::string_view table, std::string_view key,
                                    const LocalizationVariables& variables) {
    EnsureInitialized();  // before selectedCode is read: the startup locale is chosen last
    auto reportMissing = [&](std::string_view code) {
        std::string id = Format("{0}/{1}/{2}", code, table, key);
        // insert() reports true only for a new identifier such as "de/Menu/Play", so repeated
        // lookups stay quiet. A key missing in both German and English logs two lines, one for
        // each.
        if (reportedMissing.insert(id).second)
            Log::Error("Missing localized string {0}/{1} in locale {2}", table, key, code);
    };

    if (const LocaleTables* selected = TablesOf(selectedCode)) {
        if (const std::string* text = selected->Find(table, key))
            return VariableFormat::Fill(*text, variables, selectedCode);
        reportMissing(selectedCode);
    }
    if (selectedCode != FallbackCode) {
        const LocaleTables* english = TablesOf(FallbackCode);
        if (const std::string* text = english ? english->Find(table, key) : nullptr)
            return VariableFormat::Fill(*text, variables, FallbackCode);
        reportMissing(FallbackCode);
    }
    return std::string(key);
}

std::string Localization::SystemLanguageCode() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset. The first one with a value decides alone: LC_ALL=C
        // gives "" even when LANG is de_DE.UTF-8.
        if (!value || !*value) continue;
        std::string code;
        // Stops at the first character that is not a letter, so "de_DE.UTF-8" gives "de".
        for (const char* c = value; *c && std::isalpha(static_cast<unsigned char>(*c)); ++c)
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
        // "C" and "POSIX" name no language.
        if (code == "c" || code == "posix") return {};
        return code;
    }
    return {};
}

}  // namespace Runtime
