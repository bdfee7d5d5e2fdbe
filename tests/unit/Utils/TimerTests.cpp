/*
 * Checks a countdown timer driven by explicit time steps. Using up the time and completing are
 * separate updates, after which the timer restarts unless told not to.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Utils/Timer.h"

using Utils::Timer;

namespace {

// Updates the timer once per step and records Time after each update and the updates
// (counted from 1) that completed.
struct Record {
    std::vector<float> times;
    std::vector<int> completions;
};

Record Drive(Timer& timer, int updates, float dt) {
    Record run;
    // Declared outside the loop because the subscriber captures it by reference to learn which
    // update is running.
    int update = 0;
    timer.OnComplete.Subscribe([&] { run.completions.push_back(update); });
    for (update = 1; update <= updates; ++update) {
        timer.Update(dt);
        run.times.push_back(timer.Time());
    }
    // The subscriber refers to locals of this function, so it must be gone before the return.
    timer.ClearSubscriptions();
    return run;
}

}  // namespace

TEST(Timer, CompletesOneUpdateAfterTheTimeIsUsedUpAndRestarts) {
    Timer timer(2.0f);
    // From 2 the time falls to 1 and 0; the third update completes and puts it back to 2.
    const Record run = Drive(timer, 6, 1.0f);
    EXPECT_EQ(run.times, (std::vector<float>{1, 0, 2, 1, 0, 2}));
    EXPECT_EQ(run.completions, (std::vector<int>{3, 6}));
}

TEST(Timer, WithoutResetEveryUpdateAfterTheEndCompletesAgain) {
    Timer timer(1.0f, false);
    const Record run = Drive(timer, 4, 1.0f);
    EXPECT_EQ(run.times, (std::vector<float>{0, 0, 0, 0}));
    EXPECT_EQ(run.completions, (std::vector<int>{2, 3, 4}));
}

TEST(Timer, AProviderIsAskedOncePerPeriod) {
    std::vector<float> periods = {1, 3, 5};
    int calls = 0;
    // The first period is fetched by the constructor.
    Timer timer([&] { return periods[calls++]; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(timer.Time(), 1);
    EXPECT_EQ(timer.Duration(), 0);

    Drive(timer, 2, 1.0f);  // used up, then completed
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(timer.Time(), 3);

    timer.Reset();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(timer.Time(), 5);
}

TEST(Timer, AddedTimePostponesCompletion) {
    Timer timer(0.8f);
    timer.Update(1.0f);
    EXPECT_FLOAT_EQ(timer.Time(), -0.2f);
    timer.AddTime(5);
    EXPECT_FLOAT_EQ(timer.Time(), 4.8f);

    // Five steps take 4.8 down to -0.2; completing would need a sixth.
    const Record run = Drive(timer, 5, 1.0f);
    EXPECT_TRUE(run.completions.empty());
    EXPECT_LE(timer.Time(), 0.0f);
}

TEST(Timer, ResetWithoutProviderRestartsTheDuration) {
    Timer timer(2.0f);
    timer.Update(1.5f);
    timer.SetDuration(4.0f);
    timer.Reset();
    EXPECT_EQ(timer.Time(), 4.0f);
}
