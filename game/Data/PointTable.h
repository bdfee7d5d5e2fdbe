// A map from board points to small values, held in one open-addressed array (linear
// probing, a power of two long, at most half full): finding a point reads one or two
// neighbouring entries however many points there are, where a node-based map reads a
// bucket and a node elsewhere in memory. Erasing moves the later entries of its run back,
// so nothing is left behind for lookups to step over.
// The board's grid finds its points through one, and so do the free slots.
//   PointTable<std::uint32_t> index;   index.Put(p, 7);
//   if (std::uint32_t* found = index.Find(p)) ...;   index.Erase(p);
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Data/Point.h"

namespace Data {

template <typename T>
class PointTable {
public:
    static constexpr std::size_t None = static_cast<std::size_t>(-1);

    // Where the point's value is filed: a place below Places() that no other point holds
    // and that stays the point's until the table next changes; None when it has no value.
    std::size_t PlaceOf(const Point& point) const {
        if (count == 0) return None;
        for (std::size_t i = Home(point);; i = Next(i)) {
            const Entry& entry = entries[i];
            if (!entry.used) return None;
            if (entry.point == point) return i;
        }
    }
    std::size_t Places() const { return entries.size(); }
    // The value filed at a place PlaceOf gave.
    T& At(std::size_t place) { return entries[place].value; }
    const T& At(std::size_t place) const { return entries[place].value; }

    // The value at the point, or null when it has none.
    T* Find(const Point& point) {
        const std::size_t place = PlaceOf(point);
        return place == None ? nullptr : &entries[place].value;
    }
    const T* Find(const Point& point) const {
        const std::size_t place = PlaceOf(point);
        return place == None ? nullptr : &entries[place].value;
    }

    // Stores the value at the point, replacing any value there.
    void Put(const Point& point, T value) {
        if (T* found = Find(point)) {
            *found = std::move(value);
            return;
        }
        if (2 * (count + 1) > entries.size()) Grow();
        Place(point, std::move(value));
        ++count;
    }

    // Forgets the point's value; false when it had none.
    bool Erase(const Point& point) {
        if (count == 0) return false;
        std::size_t hole = Home(point);
        for (;; hole = Next(hole)) {
            if (!entries[hole].used) return false;
            if (entries[hole].point == point) break;
        }
        // An entry further along the run moves into the hole unless its home lies after
        // the hole (then it would no longer be found from its home).
        for (std::size_t i = Next(hole); entries[i].used; i = Next(i)) {
            const std::size_t home = Home(entries[i].point);
            if (Distance(home, i) >= Distance(hole, i)) {
                entries[hole] = std::move(entries[i]);
                hole = i;
            }
        }
        entries[hole] = Entry{};
        --count;
        return true;
    }

    void Clear() {
        entries.clear();
        count = 0;
    }
    std::size_t Size() const { return count; }

private:
    struct Entry {
        Point point;
        T value{};
        bool used = false;
    };

    std::size_t Home(const Point& point) const {
        return static_cast<std::size_t>(point.Spread() >> 32) & (entries.size() - 1);
    }
    std::size_t Next(std::size_t i) const { return (i + 1) & (entries.size() - 1); }
    // Steps from `from` forward to `to`, wrapping around the end.
    std::size_t Distance(std::size_t from, std::size_t to) const {
        return (to - from) & (entries.size() - 1);
    }
    void Place(const Point& point, T value) {
        std::size_t i = Home(point);
        while (entries[i].used) i = Next(i);
        entries[i] = Entry{point, std::move(value), true};
    }
    void Grow() {
        std::vector<Entry> old(entries.empty() ? 16 : 2 * entries.size());
        old.swap(entries);
        for (Entry& entry : old)
            if (entry.used) Place(entry.point, std::move(entry.value));
    }

    std::vector<Entry> entries;
    std::size_t count = 0;
};

}  // namespace Data
