// A view that shows its props, a string, in an authored text label.
//
//   auto& view = node.AddComponent<UI::Api::TextView>();  view.label = &text;
//   view.SetProps("Score: 60");
#pragma once

#include <string>

#include "Runtime/Scene/Object.h"
#include "Runtime/UI/Text.h"
#include "UI/Api/ViewComponent.h"

namespace UI::Api {

class TextView : public ViewComponent<std::string> {
public:
    Runtime::Ref<Runtime::Text> label;

    // Sets the label's text to the props; a view without a live label is an
    // empty-reference error naming the view.
    void OnRender() override;
};

}  // namespace UI::Api
