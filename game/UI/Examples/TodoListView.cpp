/*
 * Keeps one child entry per item position and hands each entry its item as props. The set of
 * entries only grows here: surplus ones are hidden and come back into use when the list gets
 * longer again.
 */
#include "UI/Examples/TodoListView.h"

#include <string>

#include "Runtime/Scene/SceneObject.h"
#include "Runtime/UI/Button.h"
#include "Runtime/UI/Text.h"
#include "UI/Examples/TodoItemView.h"
#include "UI/Examples/TodoStore.h"

namespace UI {

void TodoListView::OnRender() {
    Runtime::SceneObject& node = Owner();
    // Starts at the present child count, so with 2 children and 3 items only "Item 2" is created.
    for (std::size_t i = node.ChildCount(); i < props.size(); ++i) {
        Runtime::SceneObject& entry =
            Runtime::SceneObject::Create("Item " + std::to_string(i), &node);
        auto& view = entry.AddComponent<TodoItemView>();
        view.label = &entry.AddComponent<Runtime::Text>();
        // The handler captures the position, not the item, so a reused entry toggles whatever item
        // stands there at the time of the click.
        entry.AddComponent<Runtime::Button>().onClick.Add([this, i] {
            if (store) store->Toggle(i);
        });
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Runtime::SceneObject& entry = node.Child(i);
        entry.SetActive(i < props.size());
        if (i < props.size())
            if (auto* view = entry.GetComponent<TodoItemView>()) view->SetProps(props[i]);
    }
}

}  // namespace UI
