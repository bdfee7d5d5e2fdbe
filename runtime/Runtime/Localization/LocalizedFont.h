// The font of a text element per locale (a component beside the text). When created, and
// whenever the selected locale changes, it hands the font authored for that locale (else
// the locale's own font, else `defaultFont`) to `onFontChanged`, which a scene wires to
// the text element's font.
//
//   auto& font = label.Owner().AddComponent<Runtime::LocalizedFont>();
//   font.fonts["uk"] = "DejaVuSansCondensed";
//   font.onFontChanged.Add([&](const std::string& name) { label.font = name; });
#pragma once

#include <map>
#include <string>

#include "Runtime/Core/Callbacks.h"
#include "Runtime/Core/Event.h"
#include "Runtime/Localization/Locale.h"
#include "Runtime/Scene/Component.h"

namespace Runtime {

class Localization;

class LocalizedFont : public Component {
public:
    // Authored: font names by locale code, and the font for locales without one.
    std::map<std::string, std::string> fonts;
    std::string defaultFont;
    // Authored: receives the font name for the selected locale.
    Callbacks<const std::string&> onFontChanged;
    // The facility to follow; the process-wide one unless set before creation.
    Localization* localization = nullptr;

    void OnCreated() override;
    void OnDestroyed() override;

    std::string FontFor(const Locale& locale) const;
    // Hands the selected locale's font to onFontChanged now.
    void Refresh();

private:
    SubscriptionHandle localeSubscription = 0;
    bool subscribed = false;
};

}  // namespace Runtime
