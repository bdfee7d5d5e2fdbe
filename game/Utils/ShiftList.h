// Values kept in stored order and enumerated turned by ShiftAmount: the value stored at
// position j shows at position (j + ShiftAmount) mod n. Any shift is allowed (negative,
// beyond the length). Each enumeration walks a snapshot taken when it starts.
//   Utils::ShiftList<char> list({'A', 'B', 'C'}, 1);  // enumerates C, A, B
#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "Utils/ShiftedEnumerator.h"

namespace Utils {

template <typename T>
class ShiftList {
public:
    ShiftList() = default;
    explicit ShiftList(std::vector<T> items, std::int32_t shiftAmount = 0)
        : items(std::move(items)), shiftAmount(shiftAmount) {}

    std::int32_t ShiftAmount() const { return shiftAmount; }
    void SetShiftAmount(std::int32_t value) { shiftAmount = value; }

    // Appends to the stored (unshifted) order.
    void Add(T item) { items.push_back(std::move(item)); }

    // A copy of the values in stored order.
    std::vector<T> UnShifted() const { return items; }
    std::size_t Count() const { return items.size(); }
    // The value at `position` of the shifted order, without copying anything. Requires a
    // position below Count().
    const T& At(std::size_t position) const {
        const auto n = static_cast<std::int64_t>(items.size());
        const std::int64_t stored =
            ((static_cast<std::int64_t>(position) - shiftAmount) % n + n) % n;
        return items[static_cast<std::size_t>(stored)];
    }

    // An enumerator over a snapshot of the values and of the shift.
    ShiftedEnumerator<T> GetEnumerator() const { return ShiftedEnumerator<T>(shiftAmount, items); }

    typename ShiftedEnumerator<T>::Iterator begin() const {
        return typename ShiftedEnumerator<T>::Iterator(
            std::make_shared<ShiftedEnumerator<T>>(GetEnumerator()));
    }
    std::default_sentinel_t end() const { return {}; }

private:
    std::vector<T> items;
    std::int32_t shiftAmount = 0;
};

}  // namespace Utils
