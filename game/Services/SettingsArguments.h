// The command-line flags that concern the player's storage and settings:
//   --data-dir DIR   data files and preferences both live under DIR (a test, a second profile)
//   --no-tutorial    turns the tutorial setting off and saves it
//   --lang CODE      selects the language of locale CODE for this run and saves it
// Take them out of the arguments before the app reads its own flags, and apply them
// before anything reads a file or a setting:
//
//   Services::SettingsArguments settings;
//   if (auto error = Services::SettingsArguments::Extract(arguments, settings); !error.empty()) ...
//   settings.Apply();  // throws std::invalid_argument or StorageError with a clear message
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Services {

struct SettingsArguments {
    std::optional<std::filesystem::path> dataDirectory;
    bool noTutorial = false;
    std::optional<std::string> languageCode;

    // Moves the three flags (and their values) out of `arguments` into `result`; the other
    // arguments stay in order. Returns an error message for a flag without a value, else "".
    static std::string Extract(std::vector<std::string>& arguments, SettingsArguments& result);
    // The flags' lines for the app's --help, in its "  --flag VALUE   help" layout.
    static std::string Usage();

    // Sets the data directory (creating it), then writes and saves the tutorial and
    // language settings. An unknown language code is a std::invalid_argument naming the
    // offered codes, and nothing is written; a file that cannot be written is a StorageError.
    void Apply() const;
};

}  // namespace Services
