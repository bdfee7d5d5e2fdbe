/*
 * Pins down the exact update at which tweens report progress and end, since the composites add
 * updates of their own between members. Tests build tweens through the Tween factories with
 * callbacks that write into a Journal, step them with a fixed delta, mostly through
 * UpdatesUntilEnded, and compare the recorded values and update numbers. Exact float comparison
 * works because the deltas and durations are chosen to give exact quotients, such as 0.25 over 1
 * or 0.3 over 0.3.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Utils/Tween/Tween.h"

using namespace Utils::Tween;

namespace {

// A recorder of what action tweens report: the progress per call, and the update
// (counted by the test) in which an immediate action ran.
struct Journal {
    std::vector<float> progress;
    std::vector<int> immediateAt;
    int update = 0;

    // The returned callbacks, here and in Mark, hold a pointer to this journal, so it must stay in
    // place and outlive each tween that may still call them.
    ProgressAction Record() {
        return [this](float p) { progress.push_back(p); };
    }
    std::function<void()> Mark() {
        return [this] { immediateAt.push_back(update); };
    }
};

// Updates `tween` with `delta` until it ends (at most `limit` times); returns the number
// of updates after which it reported ended, or 0.
int UpdatesUntilEnded(ITween& tween, float delta, Journal& journal, int limit = 20) {
    // The count lives in the journal rather than in a local, so that a Mark callback fired inside
    // Update sees the number of the current update. Each run starts again at 1.
    for (journal.update = 1; journal.update <= limit; ++journal.update) {
        tween.Update(delta);
        if (tween.IsEnded()) return journal.update;
    }
    return 0;
}

}  // namespace

TEST(DurationTween, LastProgressIsAppliedOneUpdateBeforeTheEnd) {
    Journal journal;
    auto tween = Tween::Action(1.0f, journal.Record());
    // Updates 1 to 4 reach progress 1; the fifth applies 1 again and only then reports the end.
    EXPECT_EQ(UpdatesUntilEnded(*tween, 0.25f, journal), 5);
    EXPECT_EQ(journal.progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1, 1}));
}

TEST(DurationTween, EasedProgressAndOvershootingSteps) {
    Journal journal;
    auto tween = Tween::Action(1.0f, Interpolation::EaseIn, journal.Record());
    EXPECT_EQ(UpdatesUntilEnded(*tween, 0.75f, journal), 3);
    // Easing squares the progress: 0.75 gives 0.5625. The second step would reach 1.5 and is held
    // at 1.
    EXPECT_EQ(journal.progress, (std::vector<float>{0.5625f, 1, 1}));
}

TEST(DurationTween, ZeroOrNegativeDurationEndsAtTheFirstUpdateWithProgressZero) {
    for (float duration : {0.0f, -1.0f}) {
        Journal journal;
        auto tween = Tween::Action(duration, journal.Record());
        EXPECT_EQ(UpdatesUntilEnded(*tween, 0.1f, journal), 1) << duration;
        EXPECT_EQ(journal.progress, (std::vector<float>{0})) << duration;
    }
}

TEST(DurationTween, PausedTimeReappliesTheSameProgress) {
    Journal journal;
    auto tween = Tween::Action(1.0f, journal.Record());
    tween->Update(0.5f);
    tween->Update(0);
    tween->Update(0);
    EXPECT_FALSE(tween->IsEnded());
    EXPECT_EQ(journal.progress, (std::vector<float>{0.5f, 0.5f, 0.5f}));

    Journal instant;
    auto zero = Tween::ImmediateAction(instant.Mark());
    zero->Update(0);
    // A zero delta is enough to run and end an immediate action, so paused time does not hold it
    // back.
    EXPECT_TRUE(zero->IsEnded());
    EXPECT_EQ(instant.immediateAt.size(), 1u);
}

TEST(DurationTween, ResetRunsAgainFromTheStart) {
    Journal journal;
    auto tween = Tween::Action(0.5f, journal.Record());
    UpdatesUntilEnded(*tween, 0.5f, journal);
    tween->ResetTime();
    EXPECT_FALSE(tween->IsEnded());
    EXPECT_FLOAT_EQ(tween->TimeLeft(), 0.5f);
    tween->Update(0.25f);
    // 0.25 of 0.5 seconds is half way; time kept from the first run would have given 1 here.
    EXPECT_EQ(journal.progress.back(), 0.5f);
}

TEST(SequenceTween, EachStepToTheNextMemberTakesAnUpdate) {
    Journal journal;
    auto sequence = Tween::Sequence(Tween::ImmediateAction(journal.Mark()),
                                    Tween::ImmediateAction(journal.Mark()));
    // Update 1 runs the first action, 2 moves on, 3 runs the second, 4 moves on past the last
    // member, and 5 finds none left and ends.
    EXPECT_EQ(UpdatesUntilEnded(*sequence, 0.1f, journal), 5);
    EXPECT_EQ(journal.immediateAt, (std::vector<int>{1, 3}));
}

TEST(SequenceTween, MembersRunOneAfterAnother) {
    std::vector<std::string> calls;
    auto sequence = Tween::Sequence(
        Tween::Action(0.5f, [&](float p) { calls.push_back("a" + std::to_string(int(p * 10))); }),
        Tween::Action(0.5f, [&](float p) { calls.push_back("b" + std::to_string(int(p * 10))); }));
    Journal journal;
    // Three updates per member (two of progress, one to end), one to move on after each.
    EXPECT_EQ(UpdatesUntilEnded(*sequence, 0.25f, journal), 9);
    EXPECT_EQ(calls, (std::vector<std::string>{"a5", "a10", "a10", "b5", "b10", "b10"}));
}

TEST(SequenceTween, ResetStartsAgainWithEveryMemberReset) {
    Journal journal;
    auto sequence = Tween::Sequence(Tween::Action(0.25f, journal.Record()),
                                    Tween::ImmediateAction(journal.Mark()));
    UpdatesUntilEnded(*sequence, 0.25f, journal);
    sequence->ResetTime();
    EXPECT_FALSE(sequence->IsEnded());
    journal.progress.clear();
    journal.immediateAt.clear();
    // The action takes updates 1 and 2, the step onward 3, the immediate action 4, the next step 5
    // and the end 6. Had the members kept their ended state, neither journal list would fill
    // again.
    EXPECT_EQ(UpdatesUntilEnded(*sequence, 0.25f, journal), 6);
    EXPECT_EQ(journal.progress, (std::vector<float>{1, 1}));
    EXPECT_EQ(journal.immediateAt, (std::vector<int>{4}));
}

TEST(CompositeTween, EmptyComposites) {
    auto parallel = Tween::Parallel();
    EXPECT_TRUE(parallel->IsEnded());  // the manager drops it at its first pass

    auto sequence = Tween::Sequence();
    // Unlike an empty parallel, an empty sequence learns that it has no member left only during an
    // update.
    EXPECT_FALSE(sequence->IsEnded());
    sequence->Update(0.1f);
    EXPECT_TRUE(sequence->IsEnded());

    // Empty members are left out rather than followed.
    Journal journal;
    auto withHole =
        Tween::Sequence(std::vector<TweenPtr>{nullptr, Tween::ImmediateAction(journal.Mark())});
    // Three updates are the cost of one immediate member: run, move on, end. A null member that
    // was stepped over would add to that.
    EXPECT_EQ(UpdatesUntilEnded(*withHole, 0.1f, journal), 3);
}

TEST(ParallelTween, UpdatesUnendedMembersTogetherAndEndsWithTheLast) {
    Journal shortOne, longOne;
    auto parallel = Tween::Parallel(Tween::Action(0.25f, shortOne.Record()),
                                    Tween::Action(0.75f, longOne.Record()));
    Journal journal;
    // The longer member decides: three updates to reach 0.75 and a fourth to end.
    EXPECT_EQ(UpdatesUntilEnded(*parallel, 0.25f, journal), 4);
    EXPECT_EQ(shortOne.progress.size(), 2u);  // not updated after it ended
    EXPECT_EQ(longOne.progress.size(), 4u);
}

TEST(DelayedTween, WaitsThenRunsItsMember) {
    Journal journal;
    auto delayed = Tween::Delayed(0.5f, Tween::Action(0.3f, journal.Record()));
    delayed->Update(0.3f);
    // The total is now 0.6, past the delay of 0.5, yet the member first runs in the next update,
    // with that update's whole delta.
    delayed->Update(0.3f);
    EXPECT_TRUE(journal.progress.empty());
    delayed->Update(0.3f);  // the time left over from the delay is not passed on
    EXPECT_EQ(journal.progress, (std::vector<float>{1}));
    EXPECT_FALSE(delayed->IsEnded());
    delayed->Update(0.3f);
    EXPECT_TRUE(delayed->IsEnded());

    delayed->ResetTime();
    EXPECT_FALSE(delayed->IsEnded());
    delayed->Update(0.3f);
    EXPECT_EQ(journal.progress.size(), 2u);  // waiting again
}

TEST(WhileTween, RepeatsAResettableMemberWhileThePredicateHolds) {
    bool running = true;
    Journal journal;
    auto loop = Tween::While([&] { return running; }, Tween::Action(0.5f, journal.Record()));
    for (int i = 0; i < 6; ++i) {
        loop->Update(0.25f);
        EXPECT_FALSE(loop->IsEnded());
    }
    // Each repetition is 0.5, 1, 1. The restart costs no update of its own, unlike a sequence's
    // step between members.
    EXPECT_EQ(journal.progress, (std::vector<float>{0.5f, 1, 1, 0.5f, 1, 1}));
    running = false;
    // No update comes between the change and this check: the predicate's new value alone ends the
    // loop.
    EXPECT_TRUE(loop->IsEnded());

    auto noCondition = Tween::While(nullptr, Tween::Action(1, journal.Record()));
    EXPECT_TRUE(noCondition->IsEnded());
}

TEST(WhileTween, RunsAnImmediateActionOncePerRepetition) {
    Journal journal;
    auto loop = Tween::While([] { return true; }, Tween::ImmediateAction(journal.Mark()));
    for (journal.update = 1; journal.update <= 3; ++journal.update) loop->Update(0.1f);
    EXPECT_EQ(journal.immediateAt, (std::vector<int>{1, 2, 3}));
}

TEST(WhileTween, MemberThatCannotBeResetRunsOnce) {
    Journal journal;
    auto loop =
        Tween::While([] { return true; }, Tween::Parallel(Tween::Action(0.1f, journal.Record())));
    for (int i = 0; i < 4; ++i) loop->Update(0.1f);
    // The two calls are the action's single run, progress and then end; updates 3 and 4 no longer
    // reach it.
    EXPECT_EQ(journal.progress, (std::vector<float>{1, 1}));
}
