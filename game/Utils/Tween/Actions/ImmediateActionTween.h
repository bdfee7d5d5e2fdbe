// A tween that calls its callback once, in its first update, and ends in that update.
// Put it in a sequence to run code between two animations.
//   Tween::Sequence(Tween::Move(node, to, 0.3f), Tween::ImmediateAction([] { ... }));
#pragma once

#include <functional>

#include "Utils/Tween/DurationTween.h"

namespace Utils::Tween::Actions {

class ImmediateActionTween : public DurationTween {
public:
    explicit ImmediateActionTween(std::function<void()> immediateAction);

    void Update(float delta) override;

private:
    std::function<void()> immediateAction;
};

}  // namespace Utils::Tween::Actions
