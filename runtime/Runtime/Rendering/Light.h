// A directional light: lights the scene from the direction its object faces (+Z of the
// object), with a colour and an intensity. The renderer uses the first enabled light it
// finds in the world's list of lights; RenderSettings adds the ambient light.
//   auto& sun = SceneObject::Create("Directional Light").AddComponent<Runtime::Light>();
//   sun.Owner().SetEulerAngles({50, 30, 0});   sun.color = {1, 0.95f, 0.85f, 1};
#pragma once

#include "Runtime/Core/Math.h"
#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/EnabledList.h"

namespace Runtime {

class Light : public Component {
public:
    Color color = Color::White();
    float intensity = 1;

    // The direction the light travels, in world space (unit length).
    Vector3 Direction() const;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    ListSlot listSlot;
};

}  // namespace Runtime
