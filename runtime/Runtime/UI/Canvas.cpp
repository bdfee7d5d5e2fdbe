#include "Runtime/UI/Canvas.h"

#include "Runtime/Scene/World.h"

namespace Runtime {

void Canvas::OnEnabled() { World::Current().Canvases().Add(*this, listSlot); }

void Canvas::OnDisabled() { World::Current().Canvases().Remove(listSlot); }

}  // namespace Runtime
