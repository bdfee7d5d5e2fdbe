/*
 * Enters and leaves the current world's renderer list, with listSlot marking the entry.
 */
#include "Runtime/Rendering/MeshRenderer.h"

#include "Runtime/Scene/World.h"

namespace Runtime {

void MeshRenderer::OnEnabled() { World::Current().Renderers().Add(*this, listSlot); }

void MeshRenderer::OnDisabled() { World::Current().Renderers().Remove(listSlot); }

}  // namespace Runtime
