// Walks a snapshot of values in shifted order: position i shows items[(i - shift) mod n].
// Use MoveNext/Current/Reset directly, or the Iterator that ShiftList and ShiftMap hand
// to range-for loops (it owns the snapshot, so later changes to the source do not show).
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "Runtime/Core/Errors.h"

namespace Utils {

template <typename T>
class ShiftedEnumerator {
public:
    class Iterator;

    ShiftedEnumerator(std::int32_t shiftAmount, std::vector<T> items)
        : items(std::move(items)), shiftAmount(shiftAmount) {}

    // Steps to the next position; false once every position has been visited.
    bool MoveNext() {
        if (index < Length()) ++index;
        return index < Length();
    }

    // The value at the current position; valid only after MoveNext returned true.
    const T& Current() const {
        if (index < 0 || index >= Length())
            throw Runtime::InvalidOperationError(
                "The enumeration has not started or has already finished");
        return items[Recurse(index - shiftAmount)];
    }

    void Reset() { index = -1; }

    // Brings any index into 0 ... n-1 for the n values of the snapshot.
    std::size_t Recurse(std::int64_t position) const {
        const std::int64_t n = Length();
        if (n == 0) throw Runtime::InvalidOperationError("There are no values to shift");
        const std::int64_t wrapped = position % n;
        return static_cast<std::size_t>(wrapped < 0 ? wrapped + n : wrapped);
    }

    // A range-for iterator over an enumerator it shares; ends at std::default_sentinel.
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(std::shared_ptr<ShiftedEnumerator> enumerator)
            : enumerator(std::move(enumerator)) {
            valid = this->enumerator->MoveNext();
        }
        const T& operator*() const { return enumerator->Current(); }
        const T* operator->() const { return &enumerator->Current(); }
        Iterator& operator++() {
            valid = enumerator->MoveNext();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !valid; }

    private:
        std::shared_ptr<ShiftedEnumerator> enumerator;
        bool valid = false;
    };

private:
    std::int64_t Length() const { return static_cast<std::int64_t>(items.size()); }

    std::vector<T> items;
    std::int32_t shiftAmount;
    std::int64_t index = -1;
};

}  // namespace Utils
