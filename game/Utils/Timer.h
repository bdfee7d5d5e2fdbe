// A repeating countdown that its owner advances: call Update with the frame's scaled time
// step. The first update that finds the time used up raises OnComplete and, unless told
// otherwise, starts a new period (the fixed Duration, or one drawn from a TimeProvider).
//   Utils::Timer timer(2.0f);  timer.OnComplete.Subscribe([] { ... });  timer.Update(dt);
#pragma once

#include <functional>

#include "Runtime/Core/Event.h"

namespace Utils {

// Gives the length in seconds of the next period (for instance a random interval).
using TimeProvider = std::function<float()>;

class Timer {
public:
    explicit Timer(float duration, bool resetOnComplete = true);
    // Draws the first period from the provider at once; an empty provider counts as none.
    explicit Timer(TimeProvider timeProvider, bool resetOnComplete = true);

    Runtime::Event<> OnComplete;

    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    // Seconds left in the current period; zero or below once used up.
    float Time() const { return time; }

    void Update(float dt);
    // Starts a new period now.
    void Reset();
    void AddTime(int seconds);
    void ClearSubscriptions();

private:
    float NextPeriod() const;

    TimeProvider timeProvider;
    float duration = 0;
    float time = 0;
    bool resetOnComplete = true;
};

}  // namespace Utils
