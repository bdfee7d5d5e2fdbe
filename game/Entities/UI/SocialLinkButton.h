// The button of a social link: when it starts its icon shows the link's picture, and
// OpenUrl() (bound to the button's click) opens the link's address, or the one the
// player's preferences hold for it, through the platform's address handler, which opens
// web addresses only.
//   auto& link = node.AddComponent<SocialLinkButton>();  link.socialLink = asset;  link.icon =
//   &image; button.onClick.Add([&link] { link.OpenUrl(); });
#pragma once

#include <memory>
#include <string>

#include "Definitions/SocialLink.h"
#include "Entities/UI/ISocialLinkButton.h"
#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/UI/Image.h"

namespace Entities::UI {

class SocialLinkButton : public Runtime::Component, public ISocialLinkButton {
public:
    void OnStarted() override;
    bool OpenUrl() override;

    // The address opened: the preferences' entry "SocialLinks/<asset name>" when it holds a
    // web address, else the asset's; empty without a link.
    std::string Url() const;

    // Authored.
    std::shared_ptr<const SocialLink> socialLink;
    Runtime::Ref<Runtime::Image> icon;
};

}  // namespace Entities::UI
