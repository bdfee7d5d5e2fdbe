/*
 * Checks when coroutines started on a component or on the world resume, frame by frame. Each
 * routine writes words into a vector, and the test compares them after a number of Step calls, so
 * the order of the words shows which wait ended first and in which frame. StartRoutine already
 * runs the body up to its first real wait, so some words are there before any Step.
 */
#include <string>
#include <vector>

#include "Runtime/Core/Errors.h"
#include "Runtime/Core/Routine.h"
#include "support/SceneTest.h"

using namespace Runtime;

namespace {

class Host : public Component {};

}  // namespace

class RoutineTest : public SceneTest {
protected:
    Host& host = Create("Host").AddComponent<Host>();
    std::vector<std::string> seen;
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitThenOnceAFrame) {
    // The lambda is a temporary that is gone after this statement, while the coroutine runs on for
    // two more frames. A capture would dangle by then, so the vector comes in as a parameter,
    // which the coroutine keeps.
    host.StartRoutine([](std::vector<std::string>& seen) -> Routine {
        seen.push_back("begin");
        co_await NextFrame();
        seen.push_back("frame 1");
        co_await NextFrame();
        seen.push_back("frame 2");
    }(seen));
    EXPECT_EQ(seen, (std::vector<std::string>{"begin"}));
    Step();
    EXPECT_EQ(seen.back(), "frame 1");
    Step();
    EXPECT_EQ(seen.back(), "frame 2");
    EXPECT_EQ(World::Current().Routines().Count(), 0u);
}

TEST_F(RoutineTest, GameSecondsStandStillWhileTimeScaleIsZeroButRealSecondsGoOn) {
    auto wait = [](std::vector<std::string>& seen, bool real) -> Routine {
        if (real)
            co_await WaitRealSeconds(0.5f);
        else
            co_await WaitSeconds(0.5f);
        seen.push_back(real ? "real" : "game");
    };
    host.StartRoutine(wait(seen, false));
    host.StartRoutine(wait(seen, true));
    Time::SetTimeScale(0);
    Step(40);
    EXPECT_EQ(seen, (std::vector<std::string>{"real"}));
    Time::SetTimeScale(1);
    // Half a second is 30 frames; the checks after 29 and 31 leave one frame on either side for
    // rounding.
    Step(29);
    EXPECT_EQ(seen.size(), 1u);
    Step(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"real", "game"}));
}

TEST_F(RoutineTest, AwaitingAnotherRoutineResumesWhenItEndsAndPassesItsError) {
    auto child = [](std::vector<std::string>& seen, bool fail) -> Routine {
        seen.push_back("child begins");
        co_await NextFrame();
        if (fail) throw InvalidOperationError("child failed");
        seen.push_back("child ends");
    };
    // Both parents enter their child at once, hence two "child begins" before any frame. In the
    // next frame each parent resumes as soon as its child ends, and the second finds the child's
    // error at its co_await.
    auto parent = [&](bool fail) -> Routine {
        try {
            co_await child(seen, fail);
            seen.push_back("parent goes on");
        } catch (const InvalidOperationError& e) {
            seen.push_back(std::string("parent caught ") + e.what());
        }
    };
    host.StartRoutine(parent(false));
    host.StartRoutine(parent(true));
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"child begins", "child begins", "child ends",
                                              "parent goes on", "parent caught child failed"}));
}

TEST_F(RoutineTest, ImmediateChildDoesNotCostAFrame) {
    auto instant = []() -> Routine { co_return; };
    auto outer = [&]() -> Routine {
        co_await instant();
        co_await instant();
        seen.push_back("done");
    };
    host.StartRoutine(outer());
    EXPECT_EQ(seen, (std::vector<std::string>{"done"}));
}

TEST_F(RoutineTest, UntilConditionAndEndOfFrame) {
    bool ready = false;
    auto body = [&]() -> Routine {
        co_await WaitUntil([&] { return ready; });
        seen.push_back("ready");
        co_await EndOfFrame();
        seen.push_back("end of frame");
    };
    host.StartRoutine(body());
    Step(3);
    EXPECT_TRUE(seen.empty());
    ready = true;
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"ready", "end of frame"}));
}

TEST_F(RoutineTest, RoutineDiesWithItsComponentAndUncaughtErrorsAreLogged) {
    auto ticker = [&]() -> Routine {
        while (true) {
            co_await NextFrame();
            seen.push_back("tick");
        }
    };
    host.StartRoutine(ticker());
    Step(2);
    // Two ticks so far; the first of the next three frames brings the third, and the object goes
    // at its end.
    SceneObject::Destroy(&host.Owner());
    Step(3);
    EXPECT_EQ(seen.size(), 3u);  // the frame of the destruction still ticks

    World::Current().Routines().Start([]() -> Routine {
        co_await NextFrame();
        throw InvalidOperationError("lost");
    }());
    Step();
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"lost"}));
}
