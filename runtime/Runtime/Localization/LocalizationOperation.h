// The localisation facility's initialisation: reading the string tables of every
// locale, one file per step. It reports whether it is done and the fraction of the work
// completed, raises OnCompleted once at the end, and can be waited for.
//
//   auto& operation = Runtime::Localization::Instance().InitializationOperation();
//   if (!operation.IsDone()) operation.WaitForCompletion();  // blocks until ready
//   co_await operation.Completion();  // in a routine: one step per frame until done
#pragma once

#include <functional>

#include "Runtime/Core/Event.h"
#include "Runtime/Core/Routine.h"

namespace Runtime {

class LocalizationOperation {
public:
    bool IsDone() const { return done; }
    // 0 before the first step, 1 when done.
    float Progress() const;
    // Runs every remaining step now; returns at once when already done.
    void WaitForCompletion();
    // Runs the next step, if any (the facility calls this once per frame).
    void Step();
    // A wait for routines that runs one step each frame and ends when the operation is done.
    WaitCondition Completion();

    Event<> OnCompleted;

private:
    friend class Localization;
    // Each call performs one step; `totalSteps` counts them all.
    std::function<void(int step)> runStep;
    std::function<void()> finish;
    int totalSteps = 0;
    int completedSteps = 0;
    bool done = false;
};

}  // namespace Runtime
