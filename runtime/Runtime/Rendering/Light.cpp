/*
 * Keeps the light in the world's list while it is enabled; listSlot ties each removal to its add.
 */
#include "Runtime/Rendering/Light.h"

#include "Runtime/Scene/SceneObject.h"
#include "Runtime/Scene/World.h"

namespace Runtime {

Vector3 Light::Direction() const { return glm::normalize(Owner().Forward()); }

void Light::OnEnabled() { World::Current().Lights().Add(*this, listSlot); }

void Light::OnDisabled() { World::Current().Lights().Remove(listSlot); }

}  // namespace Runtime
