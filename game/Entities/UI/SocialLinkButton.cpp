/*
 * Works out the address anew on each opening, so a changed preference takes effect at the next
 * click.
 */
#include "Entities/UI/SocialLinkButton.h"

#include "Runtime/Platform/Application.h"
#include "Runtime/Storage/Preferences.h"

namespace Entities::UI {

void SocialLinkButton::OnStarted() {
    if (icon && socialLink) icon->picture = socialLink->icon;
}

std::string SocialLinkButton::Url() const {
    if (!socialLink) return "";
    const std::string chosen = Runtime::Preferences::Current().GetString(
        SocialLink::PreferencesPrefix + socialLink->Name(), socialLink->url);
    // A stored value that is not a web address is passed over for the asset's own.
    return SocialLink::IsWebAddress(chosen) ? chosen : socialLink->url;
}

bool SocialLinkButton::OpenUrl() {
    const std::string url = Url();
    return !url.empty() && Runtime::Application::OpenUrl(url);
}

}  // namespace Entities::UI
