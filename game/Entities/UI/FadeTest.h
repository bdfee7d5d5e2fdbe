// A development aid for the fade tweens: each click on its element logs its visibility
// flag, then fades its text in and its image out over one second, or, on the next click,
// the reverse, and flips the flag.
//   node.AddComponent<Runtime::PointerTarget>();   // so that clicks reach it
//   auto& fade = node.AddComponent<FadeTest>();  fade.text = &label;  fade.image = &picture;
#pragma once

#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/SceneObject.h"

namespace Entities::UI {

class FadeTest : public Runtime::Component {
public:
    static constexpr float Duration = 1;

    void OnPointerClick(const Runtime::PointerEvent& event) override;

    bool Visible() const { return visible; }

    // Authored: the objects whose text and image fade.
    Runtime::Ref<Runtime::SceneObject> text;
    Runtime::Ref<Runtime::SceneObject> image;

private:
    bool visible = false;
};

}  // namespace Entities::UI
