// Repeats its member for as long as a condition holds: a member that can be reset starts
// over after it ends. It ends as soon as the predicate says false, even in the middle of
// a repetition; this is how a running animation is stopped from outside.
//   Tween::Add(Tween::While([this] { return pulsing; }, Tween::Scale(marker, 1.2f, 0.5f)));
#pragma once

#include <functional>

#include "Utils/Tween/ITween.h"

namespace Utils::Tween {

using Predicate = std::function<bool()>;

class WhileTween : public ITween {
public:
    // An empty predicate never holds; an empty member does nothing.
    WhileTween(Predicate predicate, TweenPtr tween);

    void Update(float delta) override;
    // Asks the predicate each time.
    bool IsEnded() const override;

private:
    Predicate predicate;
    TweenPtr tween;
};

}  // namespace Utils::Tween
