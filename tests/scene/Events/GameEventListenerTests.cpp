/*
 * Checks that a GameEventListener answers its event exactly while both it and its object are on,
 * and how it behaves with an empty Response or no Event. The event is raised by hand and the
 * fixture counts the responses.
 */
#include <memory>

#include "Events/GameEventListener.h"
#include "support/SceneTest.h"

using namespace Runtime;

class GameEventListenerTest : public SceneTest {
protected:
    GameEventListener& AddListener(SceneObject& object) {
        // Authored fields are set before the listener's life calls, as a scene builder does.
        auto hold = World::Current().HoldLifeCalls();
        auto& listener = object.AddComponent<GameEventListener>();
        listener.Event = event;
        listener.Response.Add([this] { ++responses; });
        return listener;
    }

    std::shared_ptr<GameEvent> event = std::make_shared<GameEvent>("TileSelected");
    int responses = 0;
};

TEST_F(GameEventListenerTest, IsRegisteredExactlyWhileSwitchedOn) {
    SceneObject& object = Create("Listener");
    GameEventListener& listener = AddListener(object);
    event->Raise();
    EXPECT_EQ(responses, 1);

    // Two raises follow, first with the component off, then with the component on but its object
    // off. Neither may count, so responses stays at 1.
    listener.SetEnabled(false);
    event->Raise();
    object.SetActive(false);
    listener.SetEnabled(true);  // its object is still off
    event->Raise();
    EXPECT_EQ(responses, 1);

    object.SetActive(true);
    event->Raise();
    EXPECT_EQ(responses, 2);

    SceneObject::Destroy(&object);
    // The step lets the destruction take effect before the listeners are counted.
    Step();
    EXPECT_EQ(event->ListenerCount(), 0u);
    event->Raise();
    EXPECT_EQ(responses, 2);
}

TEST_F(GameEventListenerTest, EmptyResponseDoesNothingAndMissingEventIsReported) {
    SceneObject& quiet = Create("Quiet");
    {
        // The inner scope ends the hold before the raise, so the listener is live by then with an
        // event but no handler.
        auto hold = World::Current().HoldLifeCalls();
        quiet.AddComponent<GameEventListener>().Event = event;
    }
    EXPECT_NO_THROW(event->Raise());

    // Without a hold the life calls run while Event is still null, which gives the one expected
    // error; the quiet listener adds none.
    Create("Unwired").AddComponent<GameEventListener>();
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"Unwired (GameEventListener) has no Event to listen to"});
}
