/*
 * Turns the rank into text first, then inserts it into the authored format.
 */
#include "Entities/UI/RankView.h"

#include "Runtime/Core/TextForm.h"

namespace Entities::UI {

void RankView::OnRankChanged(std::int32_t rank) {
    if (label == nullptr) return;
    label->text = Runtime::Format(format, Runtime::Format("{0}", rank));
}

}  // namespace Entities::UI
