/*
 * Copies the props into the label on each render, and throws if there is none.
 */
#include "UI/Api/TextView.h"

#include "Runtime/Core/Errors.h"
#include "Runtime/Core/Log.h"

namespace UI::Api {

void TextView::OnRender() {
    if (!label) throw Runtime::EmptyReferenceError(Runtime::Format("{0} has no label", *this));
    label->text = props;
    Runtime::Log::Info("Rendered TextView");
}

}  // namespace UI::Api
