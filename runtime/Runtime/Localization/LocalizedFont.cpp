/*
 * Picks a font name for a locale and pushes it to the callbacks, once on creation and again at
 * each locale change. The subscribed handler holds `this`, so it must be removed in OnDestroyed.
 */
#include "Runtime/Localization/LocalizedFont.h"

#include "Runtime/Localization/Localization.h"

namespace Runtime {

void LocalizedFont::OnCreated() {
    if (!localization) localization = &Localization::Instance();
    localeSubscription = localization->OnSelectedLocaleChanged.Subscribe(
        [this](const Locale& locale) { onFontChanged.Invoke(FontFor(locale)); });
    subscribed = true;
    Refresh();
}

void LocalizedFont::OnDestroyed() {
    if (subscribed) localization->OnSelectedLocaleChanged.Unsubscribe(localeSubscription);
    subscribed = false;
}

std::string LocalizedFont::FontFor(const Locale& locale) const {
    // An entry for the locale wins even when it is an empty string; only the locale's own font is
    // tested for that.
    if (auto found = fonts.find(locale.code); found != fonts.end()) return found->second;
    if (!locale.font.empty()) return locale.font;
    return defaultFont;
}

void LocalizedFont::Refresh() {
    Localization& facility = localization ? *localization : Localization::Instance();
    // With no locales SelectedLocale is not asked; an empty default then sends nothing.
    if (facility.AvailableLocales().empty()) {
        if (!defaultFont.empty()) onFontChanged.Invoke(defaultFont);
        return;
    }
    onFontChanged.Invoke(FontFor(facility.SelectedLocale()));
}

}  // namespace Runtime
