// Multicast event: Subscribe returns a handle, Unsubscribe takes it back, Raise calls the
// handlers in subscription order. A Raise walks the list as it was when it began: a change
// made while it runs goes to a new list (in effect from the next Raise), so a handler may
// subscribe or unsubscribe while being raised. A change with no Raise running edits the list
// in place, so an event with many handlers costs no copy of them per change.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Runtime {

using SubscriptionHandle = std::uint64_t;

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    SubscriptionHandle Subscribe(Handler handler) {
        SubscriptionHandle handle = ++lastHandle;
        Editable().push_back({handle, std::move(handler)});
        return handle;
    }

    // Removes the handler that Subscribe returned this handle for; unknown handles do nothing.
    void Unsubscribe(SubscriptionHandle handle) {
        const auto found =
            std::find_if(handlers->begin(), handlers->end(),
                         [handle](const Entry& entry) { return entry.handle == handle; });
        if (found == handlers->end()) return;
        const auto index = found - handlers->begin();
        List& list = Editable();
        list.erase(list.begin() + index);
    }

    void Raise(Args... args) const {
        std::shared_ptr<const List> snapshot = handlers;
        for (const auto& entry : *snapshot) entry.handler(args...);
    }

    void Clear() { handlers = std::make_shared<List>(); }
    bool HasSubscribers() const { return !handlers->empty(); }
    std::size_t SubscriberCount() const { return handlers->size(); }

private:
    struct Entry {
        SubscriptionHandle handle;
        Handler handler;
    };
    using List = std::vector<Entry>;

    // The list to change: this one, unless a Raise is walking it (it holds a second
    // reference), in which case a copy takes its place.
    List& Editable() {
        if (handlers.use_count() > 1) handlers = std::make_shared<List>(*handlers);
        return *handlers;
    }

    std::shared_ptr<List> handlers = std::make_shared<List>();
    inline static std::atomic<SubscriptionHandle> lastHandle{0};
};

}  // namespace Runtime
