// Base of the views that are drawn from data handed down to them (their props):
// setting the props draws the view, then asks every view on its direct child objects
// to draw itself (their own props are left as they are; grandchildren are not asked).
//
//   class TodoListView : public UI::Api::ViewComponent<std::vector<TodoItem>> {
//       void OnRender() override { ... Props() ... }
//   };
//   list.SetProps(items);
#pragma once

#include <utility>

#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/SceneObject.h"
#include "UI/Api/IView.h"

namespace UI::Api {

template <typename T>
class ViewComponent : public Runtime::Component, public IView {
public:
    const T& Props() const { return props; }
    // Stores the props, draws this view, then its direct children's views.
    void SetProps(T value) {
        props = std::move(value);
        OnRender();
        RenderChildren();
    }

    // For each direct child object in sibling order, draws each of its views in
    // component order.
    void RenderChildren() {
        for (Runtime::SceneObject* child : Owner().Children())
            for (IView* view : child->GetComponents<IView>()) view->OnRender();
    }

protected:
    T props{};
};

}  // namespace UI::Api
