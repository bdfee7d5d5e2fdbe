// A small map that keeps its keys in insertion order, as the progress tables need: their
// files list the entries in that order and the merges walk them in it. Lookups are linear,
// which suits tables of a few dozen entries.
//   Utils::OrderedDictionary<StatisticType, std::uint32_t> table{{StatisticType::BlitzMaxHexes, 0}};
//   table.At(StatisticType::BlitzMaxHexes) = 12;
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "Runtime/Core/Errors.h"

namespace Utils {

template <typename Key, typename Value>
class OrderedDictionary {
public:
    using Entry = std::pair<Key, Value>;

    OrderedDictionary() = default;
    OrderedDictionary(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) Set(entry.first, entry.second);
    }

    // The value under `key`; a missing key is a KeyNotFoundError.
    Value& At(const Key& key) {
        if (Value* found = Find(key)) return *found;
        throw Runtime::KeyNotFoundError();
    }
    const Value& At(const Key& key) const {
        return const_cast<OrderedDictionary&>(*this).At(key);
    }
    // The value under `key`, or null.
    Value* Find(const Key& key) {
        for (Entry& entry : entries)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    bool Contains(const Key& key) const {
        return const_cast<OrderedDictionary&>(*this).Find(key) != nullptr;
    }
    // Replaces the value of a key already present (keeping its place), else appends.
    void Set(const Key& key, Value value) {
        if (Value* found = Find(key))
            *found = std::move(value);
        else
            entries.emplace_back(key, std::move(value));
    }

    std::size_t Size() const { return entries.size(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    bool operator==(const OrderedDictionary&) const = default;

private:
    std::vector<Entry> entries;
};

}  // namespace Utils
