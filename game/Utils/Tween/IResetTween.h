// A tween that can be put back to its start and run again (a while-tween does this each
// time its member ends). Captured start values are kept, so a reset move starts from the
// same place.
#pragma once

namespace Utils::Tween {

class IResetTween {
public:
    virtual ~IResetTween() = default;
    virtual void ResetTime() = 0;
};

}  // namespace Utils::Tween
