/*
 * Checks how an event calls its registered listeners and what happens when the list changes during
 * a raise. A probe listener counts its calls and can run a hook from inside the call, which is how
 * the tests reach the event again in the middle of a raise. Changing the list there makes the
 * raise fail, while raising again is allowed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Events/GameEvent.h"
#include "Runtime/Core/Errors.h"

namespace {

struct Probe : IEventListener {
    int calls = 0;
    std::function<void()> onRaised;
    void OnEventRaised() override {
        // Counted before the hook runs, so a hook can read which call it is in.
        ++calls;
        if (onRaised) onRaised();
    }
};

}  // namespace

TEST(GameEventTest, ListenerRegisteredTwiceIsCalledOnceAndNotAfterUnRegister) {
    GameEvent event("Placed");
    Probe probe, other;
    event.Register(&probe);
    event.Register(&probe);
    event.Register(&other);
    event.Raise();
    EXPECT_EQ(probe.calls, 1);
    EXPECT_EQ(other.calls, 1);

    event.UnRegister(&probe);
    event.UnRegister(&probe);  // not registered any more: nothing happens
    event.Raise();
    EXPECT_EQ(probe.calls, 1);
    EXPECT_EQ(other.calls, 2);
}

TEST(GameEventTest, ChangingTheListenersFromWithinARaiseFails) {
    struct Case {
        const char* name;
        std::function<void(GameEvent&, Probe& self, Probe& newcomer)> change;
        bool selfRegisteredAfter;
        bool newcomerRegisteredAfter;
    };
    const Case cases[] = {
        {"register another", [](GameEvent& e, Probe&, Probe& n) { e.Register(&n); }, true, true},
        {"register itself again", [](GameEvent& e, Probe& s, Probe&) { e.Register(&s); }, true,
         false},
        {"unregister itself", [](GameEvent& e, Probe& s, Probe&) { e.UnRegister(&s); }, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameEvent event("Placed");
        Probe self, newcomer, later;
        self.onRaised = [&] { c.change(event, self, newcomer); };
        event.Register(&self);
        // Registered after self, so it would be called next; its zero count shows that the raise
        // stopped.
        event.Register(&later);
        EXPECT_THROW(event.Raise(), Runtime::InvalidOperationError);
        // The raise stopped at the change; the change itself was made.
        EXPECT_EQ(later.calls, 0);
        EXPECT_EQ(event.IsRegistered(&self), c.selfRegisteredAfter);
        EXPECT_EQ(event.IsRegistered(&newcomer), c.newcomerRegisteredAfter);
        EXPECT_EQ(newcomer.calls, 0);
    }
}

TEST(GameEventTest, ARaiseFromWithinARaiseIsAllowed) {
    GameEvent event("Placed");
    Probe probe;
    probe.onRaised = [&] {
        // Only the first call raises again. The nested call sees a count of 2 and stops, which
        // gives two calls in all; without the condition the recursion would not end.
        if (probe.calls == 1) event.Raise();
    };
    event.Register(&probe);
    event.Raise();
    EXPECT_EQ(probe.calls, 2);
}
