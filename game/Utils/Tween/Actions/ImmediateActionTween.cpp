/*
 * Runs a callback after a countdown of zero length.
 */
#include "Utils/Tween/Actions/ImmediateActionTween.h"

namespace Utils::Tween::Actions {

ImmediateActionTween::ImmediateActionTween(std::function<void()> immediateAction)
    : DurationTween(0), immediateAction(std::move(immediateAction)) {}

void ImmediateActionTween::Update(float delta) {
    // The timer starts at 0, so this sets isEnded at once; another Update would still call the
    // callback again.
    DurationTween::Update(delta);
    if (immediateAction) immediateAction();
}

}  // namespace Utils::Tween::Actions
