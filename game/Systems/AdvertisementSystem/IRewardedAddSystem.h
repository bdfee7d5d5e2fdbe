// The rewarded video that lets an ended game go on: ShowAd shows it; OnCancel ends the
// offer without one (the authored `onCancel`).
#pragma once

class IRewardedAddSystem {
public:
    virtual ~IRewardedAddSystem() = default;
    virtual void ShowAd() = 0;
    virtual void OnCancel() = 0;
};
