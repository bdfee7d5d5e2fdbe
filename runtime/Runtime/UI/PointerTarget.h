// Marks an interface element as one that takes the pointer: a press on its rectangle goes
// to its object (and stops there) instead of reaching what lies behind, such as the board.
// Buttons take the pointer without it; add it to panels and other elements that must.
//
//   panel.AddComponent<Runtime::PointerTarget>();
#pragma once

#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/EnabledList.h"

namespace Runtime {

class PointerTarget : public Component {
public:
    // Switched on, the target is one of the world's pointer elements.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    ListSlot pointerSlot;
};

}  // namespace Runtime
