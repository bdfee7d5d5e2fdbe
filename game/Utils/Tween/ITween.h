// A running animation step. Whoever holds it (the TweenManager, or a composite tween) calls
// Update with the seconds since the last update and stops once IsEnded is true.
// Tweens are shared: build them with Tween::..., hand them to Tween::Add or a composite.
#pragma once

#include <memory>

namespace Utils::Tween {

class ITween {
public:
    virtual ~ITween() = default;
    virtual void Update(float delta) = 0;
    virtual bool IsEnded() const = 0;
};

using TweenPtr = std::shared_ptr<ITween>;

}  // namespace Utils::Tween
