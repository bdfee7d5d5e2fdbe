/*
 * Keeps the current world's canvas list to the canvases switched on.
 */
#include "Runtime/UI/Canvas.h"

#include "Runtime/Scene/World.h"

namespace Runtime {

void Canvas::OnEnabled() { World::Current().AddCanvas(*this); }

void Canvas::OnDisabled() { World::Current().RemoveCanvas(*this); }

}  // namespace Runtime
