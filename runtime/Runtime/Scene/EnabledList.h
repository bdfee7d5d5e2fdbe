// A list of the components of one kind that are switched on, for the platform that draws or
// plays them: a component joins in OnEnabled and leaves in OnDisabled, both at constant
// cost, and observers hear of every change, so nobody scans the scene for them.
//   world.Renderers().Add(*this, listSlot);   // in OnEnabled
//   world.Renderers().Remove(listSlot);       // in OnDisabled
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Runtime {

// Where a component stands in an EnabledList; kept by the component.
struct ListSlot {
    static constexpr std::size_t none = static_cast<std::size_t>(-1);
    std::size_t index = none;
    bool Listed() const { return index != none; }
};

template <typename T>
class EnabledList {
public:
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void OnAdded(T& item) = 0;
        virtual void OnRemoved(T& item) = 0;
    };

    // Adding a listed item again, or removing one that is not listed, changes nothing.
    void Add(T& item, ListSlot& slot) {
        if (slot.Listed()) return;
        slot.index = entries.size();
        entries.push_back({&item, &slot});
        for (Observer* observer : observers) observer->OnAdded(item);
    }
    void Remove(ListSlot& slot) {
        if (!slot.Listed()) return;
        T& item = *entries[slot.index].item;
        // The last entry takes the place of the removed one.
        entries[slot.index] = entries.back();
        entries[slot.index].slot->index = slot.index;
        entries.pop_back();
        slot.index = ListSlot::none;
        for (Observer* observer : observers) observer->OnRemoved(item);
    }

    std::size_t Size() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }
    // In no particular order: removal moves the last item into the gap.
    T& operator[](std::size_t index) const { return *entries[index].item; }

    // An observer added while items are listed hears of each of them at once.
    void AddObserver(Observer& observer) {
        observers.push_back(&observer);
        for (const Entry& entry : entries) observer.OnAdded(*entry.item);
    }
    void RemoveObserver(Observer& observer) { std::erase(observers, &observer); }

private:
    struct Entry {
        T* item;
        ListSlot* slot;
    };
    std::vector<Entry> entries;
    std::vector<Observer*> observers;
};

}  // namespace Runtime
