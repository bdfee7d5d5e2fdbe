/*
 * Passes a click on to onClick unless switched off.
 */
#include "Entities/UI/Backdrop.h"

namespace Entities::UI {

void Backdrop::OnPointerClick(const Runtime::PointerEvent&) {
    if (IsActiveAndEnabled()) onClick.Invoke();
}

}  // namespace Entities::UI
