/*
 * Passes updates on to a member tween and rewinds it at its end, while the predicate decides when
 * the whole is over.
 */
#include "Utils/Tween/WhileTween.h"

#include "Utils/Tween/IResetTween.h"

namespace Utils::Tween {

WhileTween::WhileTween(Predicate predicate, TweenPtr tween)
    : predicate(std::move(predicate)), tween(std::move(tween)) {}

void WhileTween::Update(float delta) {
    if (!tween) return;
    tween->Update(delta);
    // A member that is no IResetTween is not rewound and keeps being updated after its end.
    if (auto* resettable = dynamic_cast<IResetTween*>(tween.get()); resettable && tween->IsEnded())
        resettable->ResetTime();
}

bool WhileTween::IsEnded() const { return !predicate || !predicate(); }

}  // namespace Utils::Tween
