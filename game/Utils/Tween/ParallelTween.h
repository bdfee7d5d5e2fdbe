// Runs its members together: every update goes to each member that has not ended, in
// order. Ends when all have ended (an empty one at once).
//   Tween::Add(Tween::Parallel(Tween::Scale(label, 1.5f, 0.4f), Tween::FadeOutTween(label, 0.4f)));
#pragma once

#include <vector>

#include "Utils/Tween/ITween.h"

namespace Utils::Tween {

class ParallelTween : public ITween {
public:
    // Empty members are left out.
    explicit ParallelTween(std::vector<TweenPtr> tweens);

    void Update(float delta) override;
    bool IsEnded() const override;

private:
    std::vector<TweenPtr> tweens;
};

}  // namespace Utils::Tween
