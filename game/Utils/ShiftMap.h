// A map whose keys stay put while its values turn: entry i pairs Keys()[i] with position i
// of the shifted values. A tile keys its sections by the six directions and sets
// ShiftAmount to its rotation. A map may hold fewer values than keys, never more.
//   Utils::ShiftMap<Data::Point, const CellSection*> sections(directions, authored, rotation);
//   for (const auto& entry : sections) ...  // entry.Key, entry.Value
#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "Runtime/Core/Errors.h"
#include "Utils/ShiftList.h"
#include "Utils/ShiftMapEntry.h"
#include "Utils/ShiftedEnumerator.h"

namespace Utils {

template <typename K, typename V>
class ShiftMap {
public:
    using Entry = ShiftMapEntry<K, V>;

    ShiftMap() = default;
    // More values than keys is an InvalidOperationError.
    ShiftMap(std::vector<K> keys, std::vector<V> values, std::int32_t rotation = 0)
        : keys(std::move(keys)), values(std::move(values), rotation) {
        if (this->values.Count() > this->keys.size())
            throw Runtime::InvalidOperationError("A shift map cannot hold more values than keys");
    }

    // A new map with the same keys whose stored values are the source's shifted values,
    // with shift 0: the source's rotation is baked in. (Copying a map keeps its shift.)
    static ShiftMap FromShifted(const ShiftMap& source) {
        return ShiftMap(source.keys, source.Values());
    }

    std::int32_t ShiftAmount() const { return values.ShiftAmount(); }
    void SetShiftAmount(std::int32_t value) {
        values.SetShiftAmount(value);
        entriesValid = false;
    }

    const std::vector<K>& Keys() const { return keys; }

    // The values in shifted (entry) order.
    std::vector<V> Values() const {
        std::vector<V> shifted;
        shifted.reserve(values.Count());
        for (const V& value : values) shifted.push_back(value);
        return shifted;
    }
    // The values in stored order.
    std::vector<V> UnShiftedValues() const { return values.UnShifted(); }

    // The number of entries (one per value).
    std::size_t Count() const { return values.Count(); }
    // Entry i's value, without copying anything; requires i below Count().
    const V& ValueAt(std::size_t i) const { return values.At(i); }
    // The value paired with `key`, or null when the key has no entry.
    const V* Find(const K& key) const {
        for (std::size_t i = 0; i < values.Count(); ++i)
            if (keys[i] == key) return &values.At(i);
        return nullptr;
    }

    // One entry per value, in key order. The list is made once and kept until the shift
    // changes (region walks read it for every tile they pass); it stays valid until then.
    const std::vector<Entry>& Entries() const {
        if (!entriesValid) {
            cachedEntries.clear();
            cachedEntries.reserve(values.Count());
            for (std::size_t i = 0; i < values.Count(); ++i)
                cachedEntries.push_back(Entry{keys[i], values.At(i)});
            entriesValid = true;
        }
        return cachedEntries;
    }

    // Range-for walks the entries as they were when the loop started.
    typename ShiftedEnumerator<Entry>::Iterator begin() const {
        return typename ShiftedEnumerator<Entry>::Iterator(
            std::make_shared<ShiftedEnumerator<Entry>>(0, Entries()));
    }
    std::default_sentinel_t end() const { return {}; }

private:
    std::vector<K> keys;
    ShiftList<V> values;
    mutable std::vector<Entry> cachedEntries;
    mutable bool entriesValid = false;
};

}  // namespace Utils
