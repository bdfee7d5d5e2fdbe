// A map that keeps its entries in insertion order, as the platform's generic dictionary
// enumerates them; data files write and read it as one. Keys need `<` (enumerations,
// numbers, strings); lookups take logarithmic time.
//   OrderedMap<StatisticType, std::uint32_t> data;
//   data[StatisticType::BlitzMaxScore] = 3;
//   for (const auto& [type, value] : data) ...
#pragma once

#include <cstddef>
#include <map>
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
    void clear() {
        entries.clear();
        positions.clear();
    }

    iterator find(const K& key) {
        const auto found = positions.find(key);
        return found == positions.end() ? end() : begin() + found->second;
    }
    const_iterator find(const K& key) const {
        const auto found = positions.find(key);
        return found == positions.end() ? end() : begin() + found->second;
    }
    bool contains(const K& key) const { return positions.contains(key); }

    // The value under `key`, added at the end (default value) when missing.
    V& operator[](const K& key) { return emplace(key, V{}).first->second; }
    // Adds `key` at the end unless present; the bool tells whether it was added.
    std::pair<iterator, bool> emplace(K key, V value) {
        const auto [position, added] = positions.try_emplace(key, entries.size());
        if (added) entries.emplace_back(std::move(key), std::move(value));
        return {begin() + position->second, added};
    }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) {
        return a.entries == b.entries;
    }

private:
    std::vector<value_type> entries;
    std::map<K, std::size_t> positions;  // key -> its entry's index
};

}  // namespace Utils::Serialization
