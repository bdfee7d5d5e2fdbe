// Demonstration of views with props: a to-do list whose props are its items. Drawing it
// gives each item a child object (a label, a button and a TodoItemView) and hands the
// item down as that child's props; a click on an item asks the store to toggle it.
//
//   list.store = &store;  store.list = &list;  store.Add("Water the garden");
#pragma once

#include <vector>

#include "Runtime/Scene/Object.h"
#include "UI/Api/ViewComponent.h"
#include "UI/Examples/TodoItem.h"

namespace UI {

class TodoStore;

class TodoListView : public Api::ViewComponent<std::vector<TodoItem>> {
public:
    Runtime::Ref<TodoStore> store;

    void OnRender() override;
};

}  // namespace UI
