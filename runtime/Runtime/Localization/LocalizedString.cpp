/*
 * Keeps no text of its own: each locale change or SetVariable call looks the string up again and
 * raises the event, even if the value is the same as before.
 */
#include "Runtime/Localization/LocalizedString.h"

namespace Runtime {

LocalizedString::LocalizedString(std::string table, std::string key, Localization& localization)
    : table(std::move(table)), key(std::move(key)), localization(localization) {
    localeSubscription =
        localization.OnSelectedLocaleChanged.Subscribe([this](const Locale&) { Refresh(); });
}

LocalizedString::~LocalizedString() {
    // The handler captured `this`, so it has to go first. The facility is held by reference and
    // must outlive this object.
    localization.OnSelectedLocaleChanged.Unsubscribe(localeSubscription);
}

void LocalizedString::SetVariable(const std::string& name, const std::string& value) {
    variables[name] = value;
    Refresh();
}

void LocalizedString::SetVariable(const std::string& name, int value) {
    SetVariable(name, std::to_string(value));
}

std::string LocalizedString::GetLocalizedString() const {
    return localization.GetString(table, key, variables);
}

}  // namespace Runtime
