// Demonstration of the reactive views: a to-do list drawn from the store's observable
// items into one label, a line per item. It reads the items in its first drawing, so
// every change of the items redraws it.
//
//   view.store = &store;  view.label = &text;   ...  store.Add();   // label gains a line
#pragma once

#include "Runtime/Scene/Object.h"
#include "Runtime/UI/Text.h"
#include "UI/Examples/ReactiveTodoStore.h"
#include "UI/Reactor/Observer.h"

namespace UI {

class ReactiveTodoListView : public Observer {
public:
    Runtime::Ref<ReactiveTodoStore> store;
    Runtime::Ref<Runtime::Text> label;

    void Render() override;
};

}  // namespace UI
