/*
 * Steps through its members by index, updating only the current one; a call that moves the index
 * on does not pass its delta to the next member.
 */
#include "Utils/Tween/SequenceTween.h"

#include <algorithm>

namespace Utils::Tween {

SequenceTween::SequenceTween(std::vector<TweenPtr> tweens) : tweens(std::move(tweens)) {
    std::erase(this->tweens, nullptr);
}

void SequenceTween::Update(float delta) {
    if (currentIndex < tweens.size()) {
        ITween& current = *tweens[currentIndex];
        if (!current.IsEnded())
            current.Update(delta);
        else
            ++currentIndex;
    } else {
        isEnded = true;
    }
}

void SequenceTween::ResetTime() {
    isEnded = false;
    currentIndex = 0;
    // Members that do not implement IResetTween keep their state, so one that has ended is simply
    // passed over on the next run.
    for (const TweenPtr& tween : tweens)
        if (auto* resettable = dynamic_cast<IResetTween*>(tween.get())) resettable->ResetTime();
}

}  // namespace Utils::Tween
