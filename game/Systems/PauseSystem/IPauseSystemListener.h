// Implemented by systems that react to pausing and resuming; called in system order.
#pragma once

class IPauseSystemListener {
public:
    virtual ~IPauseSystemListener() = default;
    virtual void OnPaused() = 0;
    virtual void OnResumed() = 0;
};
