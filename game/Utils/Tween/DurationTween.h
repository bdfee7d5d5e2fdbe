// Base of every timed tween: counts `duration` seconds down and keeps the eased progress.
// A subclass overrides Update, calls DurationTween::Update first and then applies
// Progress() to its target. The update that uses up the last of the time applies the final
// progress; the tween reports ended from the following update on.
#pragma once

#include "Utils/Tween/IResetTween.h"
#include "Utils/Tween/ITween.h"
#include "Utils/Tween/Interpolation.h"

namespace Utils::Tween {

class DurationTween : public ITween, public IResetTween {
public:
    // An empty interpolation counts as Linear.
    explicit DurationTween(float duration,
                           InterpolationFunc interpolationFunc = Interpolation::Linear);

    void Update(float delta) override;
    bool IsEnded() const override { return isEnded; }
    // Back to the start: not ended, the whole duration left. Progress and captured start
    // values stay.
    void ResetTime() final;

    float Duration() const { return duration; }
    // Seconds left.
    float TimeLeft() const { return timer; }

protected:
    // The eased progress; 0 until the first update that finds time left.
    float Progress() const { return progress; }

    float timer;
    float duration;
    InterpolationFunc interpolationFunc;
    bool isEnded = false;

private:
    float progress = 0;
};

}  // namespace Utils::Tween
