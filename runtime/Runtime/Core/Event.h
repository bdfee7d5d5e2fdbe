// Multicast event: Subscribe returns a handle, Unsubscribe takes it back, Raise calls the
// handlers in subscription order. The handler list is replaced as a whole on every change, so
// a handler may subscribe or unsubscribe while being raised (in effect from the next Raise).
#pragma once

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
        auto next = std::make_shared<List>(*handlers);
        next->push_back({handle, std::move(handler)});
        handlers = std::move(next);
        return handle;
    }

    // Removes the handler that Subscribe returned this handle for; unknown handles do nothing.
    void Unsubscribe(SubscriptionHandle handle) {
        auto next = std::make_shared<List>();
        for (const auto& entry : *handlers)
            if (entry.handle != handle) next->push_back(entry);
        handlers = std::move(next);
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

    std::shared_ptr<const List> handlers = std::make_shared<List>();
    inline static std::atomic<SubscriptionHandle> lastHandle{0};
};

}  // namespace Runtime
