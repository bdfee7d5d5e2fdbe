// A panel of the interface that is shown and hidden as a whole (the game-over panel).
#pragma once

namespace UI {

class IPanel {
public:
    virtual ~IPanel() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace UI
