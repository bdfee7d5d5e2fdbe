// Calls an action with the eased progress after every update, for as long as it runs
// (the ending update repeats the last progress). Of duration 0 it calls action(0) once.
//   Tween::Add(Tween::Action(0.5f, [label](float p) { label->color.a = 1 - p; }));
#pragma once

#include <functional>

#include "Utils/Tween/DurationTween.h"

namespace Utils::Tween {

using ProgressAction = std::function<void(float)>;

class ActionTween : public DurationTween {
public:
    ActionTween(float duration, InterpolationFunc interpolationFunc, ProgressAction action);

    void Update(float delta) override;

private:
    ProgressAction action;
};

}  // namespace Utils::Tween
