// A localised text bound to a table and key: it follows the selected locale and its
// named variables, and raises OnStringChanged with the new text on every change.
//
//   Runtime::LocalizedString reward("Rewards", "Tiles");
//   reward.OnStringChanged.Subscribe([&](const std::string& text) { label.SetText(text); });
//   reward.SetVariable("amount", 3);  // "+3 tiles"
#pragma once

#include <string>

#include "Runtime/Core/Event.h"
#include "Runtime/Localization/Localization.h"

namespace Runtime {

class LocalizedString {
public:
    LocalizedString(std::string table, std::string key,
                    Localization& localization = Localization::Instance());
    ~LocalizedString();
    LocalizedString(const LocalizedString&) = delete;
    LocalizedString& operator=(const LocalizedString&) = delete;

    const std::string& Table() const { return table; }
    const std::string& Key() const { return key; }

    void SetVariable(const std::string& name, const std::string& value);
    void SetVariable(const std::string& name, int value);
    const LocalizationVariables& Variables() const { return variables; }

    // The text in the selected locale with the variables filled in.
    std::string GetLocalizedString() const;

    Event<const std::string&> OnStringChanged;

private:
    void Refresh() { OnStringChanged.Raise(GetLocalizedString()); }

    std::string table;
    std::string key;
    Localization& localization;
    LocalizationVariables variables;
    SubscriptionHandle localeSubscription;
};

}  // namespace Runtime
