// The event subscriptions a system holds on other scene objects' events. Clear (or the
// destructor) takes every one back, skipping those whose publishing object is already gone,
// so a system torn down after its collaborators never touches a freed event.
//   subscriptions.Add(*cellPlaceSystem, cellPlaceSystem->OnCellPlaced(),
//                     [this](CellBehaviour* cell) { CountCell(cell); });
//   subscriptions.Clear();   // in OnDestroyed
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Runtime/Core/Event.h"
#include "Runtime/Scene/Object.h"

namespace Core {

class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    // Subscribes `handler` to `event`, which belongs to `publisher` (a scene object's
    // component or any other object; only a scene object's life is watched).
    template <typename Publisher, typename... Args>
    void Add(Publisher& publisher, Runtime::Event<Args...>& event,
             typename Runtime::Event<Args...>::Handler handler) {
        const Runtime::SubscriptionHandle handle = event.Subscribe(std::move(handler));
        std::weak_ptr<bool> life;
        if (auto* object = dynamic_cast<Runtime::Object*>(&publisher)) life = object->Life();
        const bool watched = !life.expired();
        taken.push_back(
            {std::move(life), watched, [&event, handle] { event.Unsubscribe(handle); }});
    }

    void Clear() {
        for (Entry& entry : taken) {
            auto alive = entry.life.lock();
            if (!entry.watched || (alive && *alive)) entry.unsubscribe();
        }
        taken.clear();
    }

private:
    struct Entry {
        std::weak_ptr<bool> life;
        bool watched = false;
        std::function<void()> unsubscribe;
    };
    std::vector<Entry> taken;
};

}  // namespace Core
