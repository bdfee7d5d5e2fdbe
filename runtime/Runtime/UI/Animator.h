// A small animation state machine driven by named triggers, as data: named states (the
// first added is the entry state), each with an optional length after which it moves on
// by itself and runs its onFinished callbacks, and transitions that take a trigger from
// one state (or from any state) to another. A state's clip (AnimationClip) plays on the
// animator's node while the state is current: scale, position, colour and alpha over time.
//
//   auto& animator = panel.AddComponent<Runtime::Animator>();
//   animator.AddState("Hidden");  animator.AddState("Shown");
//   animator.AddState("Hiding", 0.25f, "Hidden").onFinished.Add([&] { panel.SetActive(false); });
//   animator.AddTransition("Hidden", "Show", "Shown");
//   animator.AddTransition("", "Hide", "Hiding");     // from any state
//   animator.SetTrigger("Show");                       // CurrentState() == "Shown"
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Core/Callbacks.h"
#include "Runtime/Core/Event.h"
#include "Runtime/Scene/Component.h"
#include "Runtime/UI/AnimationClip.h"

namespace Runtime {

struct AnimatorState {
    std::string name;
    // Seconds after which the state ends by itself; 0 or less: it lasts until a trigger.
    float length = 0;
    // Where the state goes when it ends by itself; empty: it stays (and still reports
    // onFinished once).
    std::string next;
    Callbacks<> onFinished;
    // Played from the state's start; none: the state changes nothing on the node.
    std::shared_ptr<const AnimationClip> clip;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string trigger;
    std::string to;
};

class Animator : public Component {
public:
    // Adds a state; the first one added is the entry state. A name used twice is an
    // invalid-operation error.
    AnimatorState& AddState(const std::string& name, float length = 0,
                            const std::string& next = "");
    // Adds a transition between known states; an unknown state is an invalid-operation error.
    void AddTransition(const std::string& from, const std::string& trigger, const std::string& to);

    // Records the trigger and fires it: the first transition (in the order added) from
    // the current state or from any state that takes it moves the animator to its target
    // and consumes the trigger. A trigger that no transition takes stays set until a
    // later state takes it or ResetTrigger clears it.
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    bool IsTriggerSet(const std::string& trigger) const;
    // Every trigger set so far, in order (for tests and the headless log).
    const std::vector<std::string>& TriggerHistory() const { return triggerHistory; }

    // The current state's name; empty while no state exists.
    const std::string& CurrentState() const { return current; }
    bool IsInState(const std::string& name) const { return current == name; }
    // Seconds spent in the current state.
    float StateTime() const;
    // Jumps to a state at once; an unknown name is an invalid-operation error.
    void Play(const std::string& name);
    bool HasState(const std::string& name) const { return Find(name) != nullptr; }

    // Game time by default, so that a paused game freezes its animations; unscaled time
    // for interface that animates while the game is paused.
    bool useUnscaledTime = false;

    // Raised with the name of every state entered (by trigger, by Play or by time).
    Event<const std::string&> OnStateEntered;

    // Advances the current state. With nothing left to do (no timed end ahead, no clip
    // still playing) the animator leaves the frame's Update list and costs nothing; entering
    // a state (by trigger, by Play or by time) brings it back. A state changed while it is
    // current takes effect from the next state entered.
    void Update() override;
    // Switched back on after being off, the animator starts over in its entry state with
    // no trigger set.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    AnimatorState* Find(const std::string& name) const;
    void Enter(const std::string& name);
    // Follows the transitions that the set triggers allow from the current state.
    void FireSetTriggers();
    // The clock of StateTime while asleep: game time, or real time when unscaled.
    double Clock() const;
    void Sleep();
    void Wake();

    std::vector<std::unique_ptr<AnimatorState>> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<std::string> setTriggers;
    std::vector<std::string> triggerHistory;
    std::string current;
    float stateTime = 0;
    bool finished = false;  // the current state's onFinished ran
    bool wasDisabled = false;
    bool asleep = false;  // out of the frame's Update list
    double sleptAt = 0;   // Clock() when it fell asleep
};

}  // namespace Runtime
