// The ads facility's start: OnAdvertisementLoaded is raised (on the main thread) once the
// facility reports its initialisation complete.
#pragma once

#include "Runtime/Core/Event.h"

class IAdvertisementSystem {
public:
    virtual ~IAdvertisementSystem() = default;
    virtual Runtime::Event<>& OnAdvertisementLoaded() = 0;
};
