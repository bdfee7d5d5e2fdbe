// The sparse board: a map from Point to a payload (a tile), enumerated in insertion order.
// Put, Get, CellExists and Remove take constant time; a replaced payload keeps its place.
//   Data::HashGrid<ICell*> grid;  grid.Put({0, 0}, cell);  for (auto& [point, cell] : grid) ...
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <list>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "Data/Point.h"
#include "Runtime/Core/Errors.h"
#include "Runtime/Core/Event.h"
#include "Runtime/Core/TextForm.h"

namespace Data {

template <typename T>
class HashGrid {
public:
    using Entry = std::pair<const Point, T>;
    using iterator = typename std::list<Entry>::iterator;
    using const_iterator = typename std::list<Entry>::const_iterator;
    class Neighbors;

    HashGrid() = default;
    // The index points into the grid's own entry list, so a grid moves but is not copied.
    HashGrid(const HashGrid&) = delete;
    HashGrid& operator=(const HashGrid&) = delete;
    HashGrid(HashGrid&&) = default;
    HashGrid& operator=(HashGrid&&) = default;

    // Raised after every Put, a replacement included.
    Runtime::Event<> OnAdded;

    // Stores the payload at the point, replacing any payload there, then raises OnAdded.
    void Put(const Point& point, T payload) {
        auto found = index.find(point);
        if (found != index.end()) {
            found->second.entry->second = std::move(payload);
        } else {
            entries.emplace_back(point, std::move(payload));
            index.emplace(point, Slot{std::prev(entries.end()), nextOrder++});
        }
        ++changes;
        OnAdded.Raise();
    }

    // The payload at the point; a point that is not present is a KeyNotFoundError.
    T& Get(const Point& point) { return Find(point).entry->second; }
    const T& Get(const Point& point) const { return Find(point).entry->second; }
    T& Get(std::int32_t x, std::int32_t y) { return Get(Point(x, y)); }
    const T& Get(std::int32_t x, std::int32_t y) const { return Get(Point(x, y)); }

    // The payload at the point, or null when the point is not present: one lookup.
    const T* TryGet(const Point& point) const {
        auto found = index.find(point);
        return found == index.end() ? nullptr : &found->second.entry->second;
    }

    // Whether the point is present; a present point with an empty payload counts.
    bool CellExists(const Point& point) const { return index.contains(point); }
    bool CellExists(std::int32_t x, std::int32_t y) const { return CellExists(Point(x, y)); }

    // Whether the payload at a present point is empty (null); an absent point is an
    // InvalidOperationError.
    bool CellEmpty(const Point& point) const {
        auto found = index.find(point);
        if (found == index.end())
            throw Runtime::InvalidOperationError(
                Runtime::Format("Cell at {0}:{1} does not exist", point.x, point.y));
        return IsEmpty(found->second.entry->second);
    }
    bool CellEmpty(std::int32_t x, std::int32_t y) const { return CellEmpty(Point(x, y)); }

    // The six neighbouring points, present or not, in direction order 0 to 5.
    static std::array<Point, 6> GetNeighborPoints(std::int32_t x, std::int32_t y) {
        const Point p(x, y);
        return {p + Point(0, -1), p + Point(1, -1), p + Point(1, 0),
                p + Point(0, 1),  p + Point(-1, 1), p + Point(-1, 0)};
    }
    static std::array<Point, 6> GetNeighborPoints(const Point& point) {
        return GetNeighborPoints(point.x, point.y);
    }

    // The present neighbours of the point, in the grid's order; looked up when the
    // enumeration starts, so it shows the grid as it is then.
    Neighbors GetNeighborsOf(const Point& point) const { return Neighbors(*this, point); }

    // Removes the point if present; an absent point is ignored.
    void Remove(const Point& point) {
        auto found = index.find(point);
        if (found == index.end()) return;
        entries.erase(found->second.entry);
        index.erase(found);
        ++changes;
    }

    std::size_t Count() const { return entries.size(); }
    // How many Puts and Removes the grid has had: the same number means the same grid.
    std::uint64_t Changes() const { return changes; }

    // Enumeration in insertion order. Putting new points while enumerating is safe (they
    // are visited at the end); removing the entry being visited ends the loop's validity.
    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

    class Neighbors {
    public:
        // Walks a snapshot of at most six entries taken when it is created.
        class Iterator {
        public:
            using value_type = Entry;
            using difference_type = std::ptrdiff_t;

            const Entry& operator*() const { return *found[position]; }
            const Entry* operator->() const { return found[position]; }
            Iterator& operator++() {
                ++position;
                return *this;
            }
            void operator++(int) { ++position; }
            bool operator==(std::default_sentinel_t) const { return position >= count; }

        private:
            friend class Neighbors;
            std::array<const Entry*, 6> found{};
            std::size_t count = 0;
            std::size_t position = 0;
        };

        Iterator begin() const {
            std::array<const Slot*, 6> slots{};
            std::size_t count = 0;
            for (const Point& neighbor : GetNeighborPoints(center)) {
                auto found = grid->index.find(neighbor);
                if (found != grid->index.end()) slots[count++] = &found->second;
            }
            // Insertion order among at most six neighbours: a plain insertion sort.
            for (std::size_t i = 1; i < count; ++i)
                for (std::size_t j = i; j > 0 && slots[j]->order < slots[j - 1]->order; --j)
                    std::swap(slots[j], slots[j - 1]);
            Iterator iterator;
            for (std::size_t i = 0; i < count; ++i) iterator.found[i] = &*slots[i]->entry;
            iterator.count = count;
            return iterator;
        }
        std::default_sentinel_t end() const { return {}; }

    private:
        friend class HashGrid;
        Neighbors(const HashGrid& grid, Point center) : grid(&grid), center(center) {}
        const HashGrid* grid;
        Point center;
    };

private:
    // Where a point's entry lives, and when it was first put (its place in the order).
    struct Slot {
        iterator entry;
        std::uint64_t order;
    };

    const Slot& Find(const Point& point) const {
        auto found = index.find(point);
        if (found == index.end())
            throw Runtime::KeyNotFoundError(
                Runtime::Format("The grid has no cell at {0}:{1}", point.x, point.y));
        return found->second;
    }

    static bool IsEmpty(const T& payload) {
        if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
            return payload == nullptr;
        } else if constexpr (requires { payload.has_value(); }) {
            return !payload.has_value();
        } else if constexpr (requires { payload.get() == nullptr; }) {
            return payload.get() == nullptr;
        } else {
            static_assert(sizeof(T) == 0, "CellEmpty needs a payload that can be empty");
        }
    }

    std::list<Entry> entries;
    std::unordered_map<Point, Slot> index;
    std::uint64_t nextOrder = 0;
    std::uint64_t changes = 0;
};

}  // namespace Data
