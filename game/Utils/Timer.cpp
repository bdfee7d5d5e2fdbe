#include "Utils/Timer.h"

#include <utility>

namespace Utils {

Timer::Timer(float duration, bool resetOnComplete)
    : duration(duration), time(duration), resetOnComplete(resetOnComplete) {}

Timer::Timer(TimeProvider timeProvider, bool resetOnComplete)
    : timeProvider(std::move(timeProvider)), resetOnComplete(resetOnComplete) {
    time = NextPeriod();
}

void Timer::Update(float dt) {
    if (time > 0) {
        time -= dt;
        return;
    }
    OnComplete.Raise();
    // Without a reset the time stays used up, so every further update completes again.
    if (resetOnComplete) time = NextPeriod();
}

void Timer::Reset() { time = NextPeriod(); }

void Timer::AddTime(int seconds) { time += static_cast<float>(seconds); }

void Timer::ClearSubscriptions() { OnComplete.Clear(); }

float Timer::NextPeriod() const { return timeProvider ? timeProvider() : duration; }

}  // namespace Utils
