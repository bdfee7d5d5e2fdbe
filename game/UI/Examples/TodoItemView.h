// Demonstration: one to-do entry drawn from its props into the label on its object.
#pragma once

#include "Runtime/Scene/Object.h"
#include "Runtime/UI/Text.h"
#include "UI/Api/ViewComponent.h"
#include "UI/Examples/TodoItem.h"

namespace UI {

class TodoItemView : public Api::ViewComponent<TodoItem> {
public:
    Runtime::Ref<Runtime::Text> label;

    void OnRender() override {
        if (label) label->text = props.Line();
    }
};

}  // namespace UI
