// The sparse board: a map from Point to a payload (a tile), enumerated in insertion order.
// Put, Get, CellExists and Remove take constant time; a replaced payload keeps its place.
// The entries live in a list (they never move); a PointTable finds them.
//   Data::HashGrid<ICell*> grid;  grid.Put({0, 0}, cell);  for (auto& [point, cell] : grid) ...
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <list>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "Data/Point.h"
#include "Data/PointTable.h"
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
        if (Filed* found = index.Find(point)) {
            found->entry->second = std::move(payload);
        } else {
            entries.emplace_back(point, std::move(payload));
            index.Put(point, Filed{nextOrder++, std::prev(entries.end())});
        }
        Changed(point);
        OnAdded.Raise();
    }

    // The payload at the point; a point that is not present is a KeyNotFoundError.
    T& Get(const Point& point) { return Find(point).entry->second; }
    const T& Get(const Point& point) const { return Find(point).entry->second; }
    T& Get(std::int32_t x, std::int32_t y) { return Get(Point(x, y)); }
    const T& Get(std::int32_t x, std::int32_t y) const { return Get(Point(x, y)); }

    // The payload at the point, or null when the point is not present: one lookup.
    const T* TryGet(const Point& point) const { return TryFind(point).payload; }

    // A lookup that also tells where the point is filed: a place below Places() that no
    // other point holds and that stays the point's until the grid next changes. Walks that
    // do not change the grid mark the points they reached by it.
    struct Found {
        const T* payload;  // null when the point is not present
        std::size_t place;
    };
    Found TryFind(const Point& point) const {
        const std::size_t place = index.PlaceOf(point);
        if (place == index.None) return {nullptr, 0};
        return {&index.At(place).entry->second, place};
    }
    std::size_t Places() const { return index.Places(); }

    // Whether the point is present; a present point with an empty payload counts.
    bool CellExists(const Point& point) const { return index.Find(point) != nullptr; }
    bool CellExists(std::int32_t x, std::int32_t y) const { return CellExists(Point(x, y)); }

    // Whether the payload at a present point is empty (null); an absent point is an
    // InvalidOperationError.
    bool CellEmpty(const Point& point) const {
        const Filed* found = index.Find(point);
        if (found == nullptr)
            throw Runtime::InvalidOperationError(
                Runtime::Format("Cell at {0}:{1} does not exist", point.x, point.y));
        return IsEmpty(found->entry->second);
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
        const Filed* found = index.Find(point);
        if (found == nullptr) return;
        entries.erase(found->entry);
        index.Erase(point);
        Changed(point);
    }

    std::size_t Count() const { return entries.size(); }
    // How many Puts and Removes the grid has had: the same number means the same grid.
    std::uint64_t Changes() const { return changes; }
    // Whether every Put and Remove since Changes() was `since` was at the point.
    bool UnchangedSinceExceptAt(std::uint64_t since, const Point& point) const {
        return since == changes || (point == runPoint && since >= runStart);
    }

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
            std::array<const Filed*, 6> filed{};
            std::size_t count = 0;
            for (const Point& neighbor : GetNeighborPoints(center)) {
                if (const Filed* found = grid->index.Find(neighbor)) filed[count++] = found;
            }
            // Insertion order among at most six neighbours: a plain insertion sort.
            for (std::size_t i = 1; i < count; ++i)
                for (std::size_t j = i; j > 0 && filed[j]->order < filed[j - 1]->order; --j)
                    std::swap(filed[j], filed[j - 1]);
            Iterator iterator;
            for (std::size_t i = 0; i < count; ++i) iterator.found[i] = &*filed[i]->entry;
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
    // Where a point's entry lives and when the point was first put (its place in the
    // order).
    struct Filed {
        std::uint64_t order;
        iterator entry;
    };

    const Filed& Find(const Point& point) const {
        const Filed* found = index.Find(point);
        if (found == nullptr)
            throw Runtime::KeyNotFoundError(
                Runtime::Format("The grid has no cell at {0}:{1}", point.x, point.y));
        return *found;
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
    PointTable<Filed> index;
    std::uint64_t nextOrder = 1;
    std::uint64_t changes = 0;
    // The changes since Changes() was runStart were all at runPoint.
    Point runPoint;
    std::uint64_t runStart = 0;

    void Changed(const Point& point) {
        if (changes == 0 || point != runPoint) {
            runPoint = point;
            runStart = changes;
        }
        ++changes;
    }
};

}  // namespace Data
