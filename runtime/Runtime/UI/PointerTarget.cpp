/*
 * Keeps the element in the current world's pointer list while enabled; pointerSlot identifies its
 * entry.
 */
#include "Runtime/UI/PointerTarget.h"

#include "Runtime/Scene/World.h"

namespace Runtime {

void PointerTarget::OnEnabled() { World::Current().PointerElements().Add(*this, pointerSlot); }

void PointerTarget::OnDisabled() { World::Current().PointerElements().Remove(pointerSlot); }

}  // namespace Runtime
