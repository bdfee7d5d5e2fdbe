/*
 * Does one unit of work per Step call, and sends the completion notices in a further call after
 * the last unit.
 */
#include "Runtime/Localization/LocalizationOperation.h"

namespace Runtime {

float LocalizationOperation::Progress() const {
    if (done) return 1.0f;
    if (totalSteps == 0) return 0.0f;
    // The extra 1 counts that closing call: with 4 steps all run this gives 4/5 = 0.8.
    return static_cast<float>(completedSteps) / static_cast<float>(totalSteps + 1);
}

void LocalizationOperation::Step() {
    if (done) return;
    if (completedSteps < totalSteps) {
        runStep(completedSteps);
        ++completedSteps;
        return;
    }
    // Set before the callbacks so that they see a finished operation and a nested Step returns at
    // once.
    done = true;
    if (finish) finish();
    OnCompleted.Raise();
}

WaitCondition LocalizationOperation::Completion() {
    return WaitUntil([this] {
        Step();
        return done;
    });
}

void LocalizationOperation::WaitForCompletion() {
    while (!done) Step();
}

}  // namespace Runtime
