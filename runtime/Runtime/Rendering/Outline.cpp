/*
 * Enters and leaves the current world's outline list, with listSlot marking the entry.
 */
#include "Runtime/Rendering/Outline.h"

#include "Runtime/Scene/World.h"

namespace Runtime {

void Outline::OnEnabled() { World::Current().Outlines().Add(*this, listSlot); }

void Outline::OnDisabled() { World::Current().Outlines().Remove(listSlot); }

}  // namespace Runtime
