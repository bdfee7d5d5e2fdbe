// A reward's number in a localised interface text ("+3 tiles"): when created it fills the
// integer variable "amount" of the text's localised string with `amount`.
//   auto& subtitle = label.AddComponent<RewardSubTitle>();  subtitle.amount = 3;
#pragma once

#include <cstdint>

#include "Runtime/Localization/LocalizedText.h"
#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/Object.h"

namespace Entities::UI {

class RewardSubTitle : public Runtime::Component {
public:
    // Uses the localised text of its own object unless one is authored; none at all is an
    // EmptyReferenceError.
    void OnCreated() override;

    // Authored.
    std::int32_t amount = 0;
    Runtime::Ref<Runtime::LocalizedText> localizedText;
};

}  // namespace Entities::UI
