// Runs its members one after another, in the given order. Moving on from a member that has
// ended, and the final step to ended, each take one update of their own.
//   Tween::Add(Tween::Sequence(Tween::Move(tile, slot, 0.3f), Tween::Rotate(tile, 60.0f, 0.2f)));
#pragma once

#include <vector>

#include "Utils/Tween/IResetTween.h"
#include "Utils/Tween/ITween.h"

namespace Utils::Tween {

class SequenceTween : public ITween, public IResetTween {
public:
    // Empty members are left out.
    explicit SequenceTween(std::vector<TweenPtr> tweens);

    void Update(float delta) override;
    bool IsEnded() const override { return isEnded; }
    // Back to the first member; every member that can be reset is reset.
    void ResetTime() override;

private:
    std::size_t currentIndex = 0;
    std::vector<TweenPtr> tweens;
    bool isEnded = false;
};

}  // namespace Utils::Tween
