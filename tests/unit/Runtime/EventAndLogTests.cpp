/*
 * Checks events, callback lists and log formatting by recording what happens and comparing order,
 * counts or text. The event tests change subscriptions while a raise is running: the handlers
 * present when it began all run, and changes show from the next raise.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Core/Callbacks.h"
#include "Runtime/Core/Event.h"
#include "Runtime/Core/Log.h"

using namespace Runtime;

TEST(Event, RaisesInSubscriptionOrderAndHandlerMayUnsubscribeItself) {
    Event<int> event;
    std::vector<std::string> calls;
    // Declared before subscribing because the handler captures it by reference; it holds the real
    // handle by the time the event is raised.
    SubscriptionHandle first = 0;
    first = event.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.Unsubscribe(first);
    });
    event.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });

    event.Raise(1);
    event.Raise(2);

    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "second 2"}));
}

TEST(Event, SubscribingDuringRaiseTakesEffectNextRaise) {
    Event<> event;
    int late = 0;
    // Each raise adds one more inner handler. The second raise runs the one added by the first,
    // but not the one it adds itself, so the count is 1.
    event.Subscribe([&] { event.Subscribe([&] { ++late; }); });
    event.Raise();
    EXPECT_EQ(late, 0);
    event.Raise();
    EXPECT_EQ(late, 1);
}

TEST(Event, AHandlerTakenOutDuringARaiseStillRunsInThatRaiseOnly) {
    Event<> event;
    std::vector<std::string> calls;
    SubscriptionHandle second = 0;
    event.Subscribe([&] {
        calls.push_back("first");
        // On the second raise this handle is already gone, and unsubscribing it again must do no
        // harm.
        event.Unsubscribe(second);
    });
    second = event.Subscribe([&] { calls.push_back("second"); });
    event.Subscribe([&] { calls.push_back("third"); });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third", "first", "third"}));
}

TEST(Event, ACopyKeepsItsOwnHandlers) {
    Event<> original;
    int a = 0, b = 0;
    const SubscriptionHandle handle = original.Subscribe([&] { ++a; });
    Event<> copy = original;
    copy.Subscribe([&] { ++b; });
    // Removing the handler from the original must leave the copy's intact, so only the copy's
    // raise increments a.
    original.Unsubscribe(handle);
    original.Raise();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    copy.Raise();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST(Callbacks, InvokesEveryAuthoredCallbackInOrder) {
    Callbacks<int> callbacks;
    std::vector<int> seen;
    callbacks.Add([&](int v) { seen.push_back(v); });
    callbacks.Add([&](int v) { seen.push_back(v * 10); });
    callbacks.Invoke(3);
    EXPECT_EQ(seen, (std::vector<int>{3, 30}));
}

TEST(Log, FillsPlaceholdersWithTextForms) {
    LogCapture capture;
    Log::Info("Cell at {0}:{1} does not exist", 4, -1);
    Log::Error("{0} {1} {2} {3}", 1.5f, true, "text", -4.5);
    // Placeholders select by index: {1} takes the second argument, while {5} has none and stays as
    // written.
    Log::Info("{1} stays {5}", 1, 2);
    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_EQ(capture.Texts()[0], "Cell at 4:-1 does not exist");
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"1.5 True text -4.5"}));
    EXPECT_EQ(capture.Texts()[2], "2 stays {5}");
}
