// Waits `duration` seconds, then runs its member from the next update on (the time left
// over when the delay runs out is not passed on). Ends when its member ends.
//   Tween::Add(Tween::Delayed(0.5f, Tween::FadeOutTween(label, 0.3f)));
#pragma once

#include "Utils/Tween/IResetTween.h"
#include "Utils/Tween/ITween.h"

namespace Utils::Tween {

class DelayedTween : public ITween, public IResetTween {
public:
    // An empty member counts as one that has already ended.
    DelayedTween(float duration, TweenPtr tween);

    void Update(float delta) override;
    bool IsEnded() const override;
    // Waits again; the member is reset too if it can be.
    void ResetTime() override;

private:
    TweenPtr tween;
    float timer;
    float duration;
};

}  // namespace Utils::Tween
