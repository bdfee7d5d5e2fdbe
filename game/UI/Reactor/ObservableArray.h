// An observable list of items: Push appends one item by writing a new list (one redraw
// of the dependents), Set replaces the list.
//
//   UI::ObservableArray<TodoItem> items;
//   items.Push({"New item", false});
#pragma once

#include <vector>

#include "UI/Reactor/Observable.h"

namespace UI {

template <typename T>
class ObservableArray : public Observable<std::vector<T>> {
public:
    using Observable<std::vector<T>>::Observable;

    // Writes a new list: the current items in order, then `item`.
    void Push(T item) {
        std::vector<T> next;
        next.reserve(this->StoredValue().size() + 1);
        next.insert(next.end(), this->StoredValue().begin(), this->StoredValue().end());
        next.push_back(std::move(item));
        this->SetValue(std::move(next));
    }
    void Set(std::vector<T> items) { this->SetValue(std::move(items)); }
};

}  // namespace UI
