/*
 * Counts a delay down, then forwards updates to the wrapped tween, whose state alone decides the
 * end.
 */
#include "Utils/Tween/DelayedTween.h"

namespace Utils::Tween {

DelayedTween::DelayedTween(float duration, TweenPtr tween)
    : tween(std::move(tween)), timer(duration), duration(duration) {}

void DelayedTween::Update(float delta) {
    if (timer > 0) {
        timer -= delta;
        return;
    }
    if (tween) tween->Update(delta);
}

bool DelayedTween::IsEnded() const { return !tween || tween->IsEnded(); }

void DelayedTween::ResetTime() {
    timer = duration;
    // A member without IResetTween keeps its state, so one that has ended leaves this tween ended
    // after the reset.
    if (auto* resettable = dynamic_cast<IResetTween*>(tween.get())) resettable->ResetTime();
}

}  // namespace Utils::Tween
