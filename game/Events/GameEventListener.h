// A component that answers a GameEvent: while it is switched on it is registered with
// Event, and each raise invokes its authored Response callbacks.
//
//   auto& listener = object.AddComponent<GameEventListener>();
//   listener.Event = tileSelected;  listener.Response.Add([&] { panel.Show(); });
#pragma once

#include <memory>

#include "Events/GameEvent.h"
#include "Events/IEventListener.h"
#include "Runtime/Core/Callbacks.h"
#include "Runtime/Scene/Component.h"

class GameEventListener : public Runtime::Component, public IEventListener {
public:
    std::shared_ptr<GameEvent> Event;
    Runtime::Callbacks<> Response;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnEventRaised() override;

private:
    // The event it registered with, so that it leaves that one even if Event was changed.
    std::shared_ptr<GameEvent> registeredWith;
};
