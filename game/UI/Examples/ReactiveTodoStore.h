// Demonstration store of the reactive to-do list: an observable array of items; Add
// appends "New item" (redrawing every view that read the items in its first drawing).
#pragma once

#include "Runtime/Scene/Component.h"
#include "UI/Examples/TodoItem.h"
#include "UI/Reactor/ObservableArray.h"

namespace UI {

class ReactiveTodoStore : public Runtime::Component {
public:
    ObservableArray<TodoItem> items;

    void Add() { items.Push({"New item", false}); }
};

}  // namespace UI
