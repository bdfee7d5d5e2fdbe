// One key/value pair of a ShiftMap, such as a direction and the section facing it.
// Entries are equal when their keys are equal and their values are equal (for pointer
// values such as sections: the same object).
#pragma once

#include <string>

#include "Runtime/Core/TextForm.h"

namespace Utils {

template <typename K, typename V>
struct ShiftMapEntry {
    K Key{};
    V Value{};

    // The key's text, a space, the value's text.
    std::string ToString() const { return Runtime::ToText(Key) + " " + Runtime::ToText(Value); }

    friend bool operator==(const ShiftMapEntry& a, const ShiftMapEntry& b) {
        return a.Key == b.Key && a.Value == b.Value;
    }
};

}  // namespace Utils
