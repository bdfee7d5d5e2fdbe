#include "Runtime/Physics/Collider.h"

#include "Runtime/Physics/Physics.h"

namespace Runtime {

void Collider::OnEnabled() { Physics::Add(*this); }

void Collider::OnDisabled() { Physics::Remove(*this); }

}  // namespace Runtime
