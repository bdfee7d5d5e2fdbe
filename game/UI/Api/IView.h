// A view that can be asked to draw itself; parent views ask their direct children.
#pragma once

namespace UI::Api {

class IView {
public:
    virtual ~IView() = default;
    virtual void OnRender() = 0;
};

}  // namespace UI::Api
