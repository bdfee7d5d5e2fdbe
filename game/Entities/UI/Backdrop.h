// A clickable backdrop behind a dialog: it takes the pointer (it is a PointerTarget), so
// nothing behind it is reached, and a click on it raises onClick while it is active and
// enabled (typically hiding the dialog).
//   node.AddComponent<Entities::UI::Backdrop>().onClick.Add([&] { dialog.Hide(); });
#pragma once

#include "Runtime/Core/Callbacks.h"
#include "Runtime/UI/PointerTarget.h"

namespace Entities::UI {

class Backdrop : public Runtime::PointerTarget {
public:
    void OnPointerClick(const Runtime::PointerEvent& event) override;

    // Authored.
    Runtime::Callbacks<> onClick;
};

}  // namespace Entities::UI
