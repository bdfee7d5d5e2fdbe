// Base of the view shown while the game is paused (the pause panel).
#pragma once

#include "Runtime/Scene/Component.h"

class AbstractPauseView : public Runtime::Component {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
};
