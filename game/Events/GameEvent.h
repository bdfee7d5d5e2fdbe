// An event authored as a data asset: scene listeners register with it and Raise calls each
// of them once. The set of listeners must not change while it is raised; a change from
// within a listener makes Raise fail with an invalid-operation error.
//
//   auto tileSelected = std::make_shared<GameEvent>("TileSelected");
//   tileSelected->Register(listener);  tileSelected->Raise();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Events/IEventListener.h"

class GameEvent {
public:
    explicit GameEvent(std::string name = "GameEvent") : name(std::move(name)) {}
    GameEvent(const GameEvent&) = delete;
    GameEvent& operator=(const GameEvent&) = delete;

    const std::string& Name() const { return name; }
    std::string ToString() const { return name; }

    // Adds the listener; one that is already registered stays registered once.
    void Register(IEventListener* eventListener);
    // Removes the listener if it is registered.
    void UnRegister(IEventListener* eventListener);
    bool IsRegistered(const IEventListener* eventListener) const;
    std::size_t ListenerCount() const { return eventListeners.size(); }

    // Calls OnEventRaised once on every registered listener, in registration order.
    void Raise();

private:
    std::string name;
    std::vector<IEventListener*> eventListeners;
    // Counts the calls that may change the listeners, so that Raise sees one made by a listener.
    std::uint64_t version = 0;
};
