// The sparse board: a map from Point to a payload (a tile), enumerated in insertion order.
// Put, Get, CellExists and Remove take constant time; a replaced payload keeps its place.
// The entries live in a list (they never move); an open-addressed index finds them.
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
        if (Slot* found = FindSlot(point)) {
            found->entry->second = std::move(payload);
        } else {
            entries.emplace_back(point, std::move(payload));
            Insert(Slot{point, nextOrder++, std::prev(entries.end())});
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
        const Slot* found = FindSlot(point);
        if (found == nullptr) return {nullptr, 0};
        return {&found->entry->second, static_cast<std::size_t>(found - slots.data())};
    }
    std::size_t Places() const { return slots.size(); }

    // Whether the point is present; a present point with an empty payload counts.
    bool CellExists(const Point& point) const { return FindSlot(point) != nullptr; }
    bool CellExists(std::int32_t x, std::int32_t y) const { return CellExists(Point(x, y)); }

    // Whether the payload at a present point is empty (null); an absent point is an
    // InvalidOperationError.
    bool CellEmpty(const Point& point) const {
        const Slot* found = FindSlot(point);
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
        Slot* found = FindSlot(point);
        if (found == nullptr) return;
        entries.erase(found->entry);
        Erase(static_cast<std::size_t>(found - slots.data()));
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
            std::array<const Slot*, 6> slots{};
            std::size_t count = 0;
            for (const Point& neighbor : GetNeighborPoints(center)) {
                if (const Slot* found = grid->FindSlot(neighbor)) slots[count++] = found;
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
    // A point of the index, when it was first put (its place in the order, from 1; 0
    // marks a free slot) and where its entry lives.
    struct Slot {
        Point point;
        std::uint64_t order = 0;
        iterator entry{};
    };

    const Slot& Find(const Point& point) const {
        const Slot* found = FindSlot(point);
        if (found == nullptr)
            throw Runtime::KeyNotFoundError(
                Runtime::Format("The grid has no cell at {0}:{1}", point.x, point.y));
        return *found;
    }

    std::size_t Home(const Point& point) const {
        return static_cast<std::size_t>(point.Spread() >> 32) & (slots.size() - 1);
    }
    std::size_t After(std::size_t slot) const { return (slot + 1) & (slots.size() - 1); }

    // Linear probing from the point's home slot up to the first free one.
    const Slot* FindSlot(const Point& point) const {
        if (slots.empty()) return nullptr;
        for (std::size_t i = Home(point);; i = After(i)) {
            const Slot& slot = slots[i];
            if (slot.order == 0) return nullptr;
            if (slot.point == point) return &slot;
        }
    }
    Slot* FindSlot(const Point& point) {
        return const_cast<Slot*>(std::as_const(*this).FindSlot(point));
    }

    // Files a point that is not in the index yet. The index stays at most half full, so
    // that looking up an absent point (a walk's edge of the board) stops after a few slots.
    void Insert(const Slot& added) {
        if (entries.size() * 2 > slots.size()) {
            std::vector<Slot> old(slots.empty() ? 16 : slots.size() * 2);
            old.swap(slots);
            for (const Slot& slot : old)
                if (slot.order != 0) Insert(slot);
        }
        std::size_t i = Home(added.point);
        while (slots[i].order != 0) i = After(i);
        slots[i] = added;
    }

    // Frees a slot, moving later slots of its probe run back so that every point stays
    // reachable from its home without markers of removed points.
    void Erase(std::size_t freed) {
        for (std::size_t next = After(freed); slots[next].order != 0; next = After(next)) {
            const std::size_t home = Home(slots[next].point);
            // The slot may move back when its home does not lie in (freed, next].
            const bool stays =
                freed <= next ? (freed < home && home <= next) : (freed < home || home <= next);
            if (stays) continue;
            slots[freed] = slots[next];
            freed = next;
        }
        slots[freed] = Slot{};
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
    std::vector<Slot> slots;  // a power of two long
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
