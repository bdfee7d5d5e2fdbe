// A button that opens one of the game's web pages: OpenUrl() hands the link's address to
// the desktop's handler for addresses.
#pragma once

namespace Entities::UI {

class ISocialLinkButton {
public:
    virtual ~ISocialLinkButton() = default;
    // False when there is no link, or nothing could open it.
    virtual bool OpenUrl() = 0;
};

}  // namespace Entities::UI
