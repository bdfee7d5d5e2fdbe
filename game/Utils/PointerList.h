// A list of values with a wrapping cursor: Get returns the value under the cursor, Next
// moves it on (from the last value back to the first). The preview keeps the legal
// rotations of a tile here. Enumeration walks the values in order, ignoring the cursor.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Runtime/Core/Errors.h"

namespace Utils {

template <typename T>
class PointerList {
public:
    PointerList() = default;
    // Copies the values.
    explicit PointerList(std::vector<T> values)
        : list(std::make_shared<std::vector<T>>(std::move(values))) {}
    // Works on a list it shares with its owner, without copying it.
    explicit PointerList(std::shared_ptr<std::vector<T>> shared) : list(std::move(shared)) {
        if (!list) list = std::make_shared<std::vector<T>>();
    }

    std::int32_t Pointer() const { return pointer; }

    // The value under the cursor, after bringing a cursor past the end back to 0.
    // An empty list is an InvalidOperationError.
    const T& Get() {
        RequireValues();
        if (!HasValue()) pointer = 0;
        return (*list)[static_cast<std::size_t>(pointer)];
    }

    bool HasValue() const { return pointer >= 0 && static_cast<std::size_t>(pointer) < Count(); }

    // Moves the cursor on, wrapping to the first value, and returns the value there.
    const T& Next() {
        RequireValues();
        pointer = static_cast<std::int32_t>((static_cast<std::size_t>(pointer) + 1) % Count());
        return Get();
    }

    void Reset() { pointer = 0; }

    // Replaces the values by a copy; the cursor stays and Get brings it back if needed.
    void Set(std::vector<T> values) { list = std::make_shared<std::vector<T>>(std::move(values)); }

    std::size_t Count() const { return list->size(); }
    typename std::vector<T>::const_iterator begin() const { return list->cbegin(); }
    typename std::vector<T>::const_iterator end() const { return list->cend(); }

private:
    void RequireValues() const {
        if (list->empty()) throw Runtime::InvalidOperationError("The list has no values");
    }

    std::shared_ptr<std::vector<T>> list = std::make_shared<std::vector<T>>();
    std::int32_t pointer = 0;
};

}  // namespace Utils
