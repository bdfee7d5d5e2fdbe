// The font of a text element per locale. When the selected locale changes it hands the
// font authored for the new locale (else that locale's own font, else `defaultFont`)
// to `onFontChanged`, which a scene wires to the text element's font.
//
//   Runtime::LocalizedFont font;
//   font.fonts["uk"] = "DejaVu Sans Condensed";
//   font.onFontChanged.Add([&](const std::string& name) { label.SetFont(name); });
//   font.Refresh();  // hand the current locale's font once
#pragma once

#include <map>
#include <string>

#include "Runtime/Callbacks.h"
#include "Runtime/Localization/Localization.h"

namespace Runtime {

class LocalizedFont {
public:
    explicit LocalizedFont(Localization& localization = Localization::Instance());
    ~LocalizedFont();
    LocalizedFont(const LocalizedFont&) = delete;
    LocalizedFont& operator=(const LocalizedFont&) = delete;

    // Authored: font names by locale code, and the font for locales without one.
    std::map<std::string, std::string> fonts;
    std::string defaultFont;
    // Authored: receives the font name whenever it changes with the locale.
    Callbacks<const std::string&> onFontChanged;

    std::string FontFor(const Locale& locale) const;
    // Hands the selected locale's font to onFontChanged now.
    void Refresh();

private:
    Localization& localization;
    SubscriptionHandle localeSubscription;
};

}  // namespace Runtime
