// Something that a GameEvent calls when it is raised: register it with GameEvent::Register
// and unregister it before it goes away.
#pragma once

class IEventListener {
public:
    virtual ~IEventListener() = default;
    virtual void OnEventRaised() = 0;
};
