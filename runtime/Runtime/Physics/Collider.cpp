/*
 * Lists the collider with Physics while enabled; setting it still only marks it for the next ray
 * to file, while clearing the mark takes it out of the grid at once.
 */
#include "Runtime/Physics/Collider.h"

#include "Runtime/Physics/Physics.h"

namespace Runtime {

void Collider::OnEnabled() { Physics::Add(*this); }

void Collider::OnDisabled() { Physics::Remove(*this); }

void Collider::SetStill(bool value) {
    if (still == value) return;
    still = value;
    if (!still && indexed) Physics::Unsettle(*this);
}

}  // namespace Runtime
