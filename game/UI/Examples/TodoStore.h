// Demonstration store of the props to-do list: it owns the items and, after each change,
// sets them again as the list's props (which redraws the list and its entries).
#pragma once

#include <string>
#include <vector>

#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/Object.h"
#include "UI/Examples/TodoItem.h"

namespace UI {

class TodoListView;

class TodoStore : public Runtime::Component {
public:
    Runtime::Ref<TodoListView> list;

    const std::vector<TodoItem>& Items() const { return items; }
    void Add(const std::string& text);
    // Flips the completion of the item at `index`; an index past the end does nothing.
    void Toggle(std::size_t index);

private:
    void Publish();

    std::vector<TodoItem> items;
};

}  // namespace UI
