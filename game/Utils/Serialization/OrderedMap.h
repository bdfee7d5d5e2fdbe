// A map that keeps its entries in insertion order, as the platform's generic dictionary
// enumerates them; data files write and read it as one. Small tables only (lookups scan).
//   OrderedMap<StatisticType, std::uint32_t> data; data[StatisticType::BlitzMaxScore] = 3;
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Utils::Serialization {

template <typename K, typename V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }

    iterator find(const K& key) {
        return std::find_if(begin(), end(), [&](const value_type& e) { return e.first == key; });
    }
    const_iterator find(const K& key) const {
        return std::find_if(begin(), end(), [&](const value_type& e) { return e.first == key; });
    }
    bool contains(const K& key) const { return find(key) != end(); }

    // The value under `key`, added at the end (default value) when missing.
    V& operator[](const K& key) {
        auto found = find(key);
        if (found != end()) return found->second;
        return entries.emplace_back(key, V{}).second;
    }
    // Adds `key` at the end unless present; the bool tells whether it was added.
    std::pair<iterator, bool> emplace(K key, V value) {
        auto found = find(key);
        if (found != end()) return {found, false};
        entries.emplace_back(std::move(key), std::move(value));
        return {end() - 1, true};
    }

    friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

private:
    std::vector<value_type> entries;
};

}  // namespace Utils::Serialization
