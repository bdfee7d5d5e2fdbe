// A value that tells its subscribers when it changes: Set stores a different value and
// then raises OnChange with it; setting an equal value does nothing (unless asked to).
//   Utils::Rx<int> score(0);  score.OnChange.Subscribe([](int v) { ... });  score.Set(4);
#pragma once

#include <type_traits>
#include <utility>

#include "Runtime/Core/Event.h"

namespace Utils {

template <typename T>
class Rx {
public:
    Rx() = default;
    // Starts with the value, without a notification.
    explicit Rx(T data) : data(std::move(data)) {}

    Runtime::Event<T> OnChange;

    const T& Value() const { return data; }

    // With checkEquity false the value is stored and announced even when it is equal.
    void Set(T value, bool checkEquity = true) {
        if (checkEquity && Same(value)) return;
        data = std::move(value);
        OnChange.Raise(data);
    }

private:
    // Equality is the value's own; an absent current value (null, empty) never counts as
    // equal, so setting absent over absent still notifies.
    bool Same(const T& value) const {
        if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
            if (data == nullptr) return false;
        } else if constexpr (requires { data.has_value(); }) {
            if (!data.has_value()) return false;
        } else if constexpr (requires { data.get() == nullptr; }) {
            if (data.get() == nullptr) return false;
        }
        return data == value;
    }

    T data{};
};

}  // namespace Utils
