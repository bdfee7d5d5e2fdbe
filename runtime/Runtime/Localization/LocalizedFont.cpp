#include "Runtime/Localization/LocalizedFont.h"

namespace Runtime {

LocalizedFont::LocalizedFont(Localization& localization) : localization(localization) {
    localeSubscription = localization.OnSelectedLocaleChanged.Subscribe(
        [this](const Locale& locale) { onFontChanged.Invoke(FontFor(locale)); });
}

LocalizedFont::~LocalizedFont() {
    localization.OnSelectedLocaleChanged.Unsubscribe(localeSubscription);
}

std::string LocalizedFont::FontFor(const Locale& locale) const {
    if (auto found = fonts.find(locale.code); found != fonts.end()) return found->second;
    if (!locale.font.empty()) return locale.font;
    return defaultFont;
}

void LocalizedFont::Refresh() { onFontChanged.Invoke(FontFor(localization.SelectedLocale())); }

}  // namespace Runtime
