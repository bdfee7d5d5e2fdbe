#include "Events/GameEvent.h"

#include <algorithm>

#include "Runtime/Core/Errors.h"

void GameEvent::Register(IEventListener* eventListener) {
    ++version;
    if (!eventListener || IsRegistered(eventListener)) return;
    eventListeners.push_back(eventListener);
}

void GameEvent::UnRegister(IEventListener* eventListener) {
    ++version;
    std::erase(eventListeners, eventListener);
}

bool GameEvent::IsRegistered(const IEventListener* eventListener) const {
    return std::find(eventListeners.begin(), eventListeners.end(), eventListener) !=
           eventListeners.end();
}

void GameEvent::Raise() {
    const std::uint64_t raisedAt = version;
    for (std::size_t i = 0; i < eventListeners.size(); ++i) {
        eventListeners[i]->OnEventRaised();
        // The listener changed the set: the remaining entries may be gone or moved, so the
        // raise stops here (the change itself stays made).
        if (version != raisedAt)
            throw Runtime::InvalidOperationError("The listeners of event '" + name +
                                                 "' changed while it was raised");
    }
}
