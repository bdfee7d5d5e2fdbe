// An authored list of callbacks: what a designer wires to a button or a scene moment.
// Scene builders fill it with Add; the owner calls Invoke. An empty list does nothing.
#pragma once

#include <functional>
#include <vector>

namespace Runtime {

template <typename... Args>
class Callbacks {
public:
    using Callback = std::function<void(Args...)>;

    void Add(Callback callback) { callbacks.push_back(std::move(callback)); }
    void Invoke(Args... args) const {
        const std::vector<Callback> snapshot = callbacks;
        for (const auto& callback : snapshot) callback(args...);
    }
    bool Empty() const { return callbacks.empty(); }
    std::size_t Count() const { return callbacks.size(); }
    void Clear() { callbacks.clear(); }

private:
    std::vector<Callback> callbacks;
};

}  // namespace Runtime
