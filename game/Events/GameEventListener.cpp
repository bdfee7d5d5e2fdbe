#include "Events/GameEventListener.h"

#include <utility>

#include "Runtime/Core/Log.h"

void GameEventListener::OnEnabled() {
    // An unwired listener is an authoring mistake: reported, and the scene goes on.
    if (!Event) {
        Runtime::Log::Error("{0} has no Event to listen to", *this);
        return;
    }
    Event->Register(this);
    registeredWith = Event;
}

void GameEventListener::OnDisabled() {
    if (!registeredWith) return;
    std::exchange(registeredWith, nullptr)->UnRegister(this);
}

void GameEventListener::OnEventRaised() { Response.Invoke(); }
