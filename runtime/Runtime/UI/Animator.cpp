/*
 * Runs the state machine: SetTrigger, Play and the timed end in Update all go through Enter, which
 * resets the state's time, shows the first frame of its clip, raises OnStateEntered and then
 * follows triggers still set. Update advances the time and, once nothing is left to play or to
 * end, puts the animator to sleep outside the world's update list. Enter wakes it again. While
 * asleep, StateTime is computed from the clock instead of being counted up.
 */
#include "Runtime/UI/Animator.h"

#include <algorithm>

#include "Runtime/Core/Errors.h"
#include "Runtime/Core/TextForm.h"
#include "Runtime/Core/Time.h"
#include "Runtime/Scene/World.h"

namespace Runtime {

AnimatorState& Animator::AddState(const std::string& name, float length, const std::string& next) {
    if (Find(name)) throw InvalidOperationError(Format("Animator state {0} already exists", name));
    auto state = std::make_unique<AnimatorState>();
    state->name = name;
    state->length = length;
    state->next = next;
    // Held by pointer, so the returned reference stays valid when more states are added.
    states.push_back(std::move(state));
    // The entry state becomes current without Enter, so OnStateEntered is not raised for it here.
    if (states.size() == 1) {
        current = name;
        stateTime = 0;
        finished = false;
        Wake();
    }
    return *states.back();
}

void Animator::AddTransition(const std::string& from, const std::string& trigger,
                             const std::string& to) {
    if (!from.empty() && !Find(from))
        throw InvalidOperationError(Format("Animator has no state {0}", from));
    if (!Find(to)) throw InvalidOperationError(Format("Animator has no state {0}", to));
    transitions.push_back({from, trigger, to});
}

void Animator::SetTrigger(const std::string& trigger) {
    triggerHistory.push_back(trigger);
    // A trigger set twice is held once, though the history records both.
    if (!IsTriggerSet(trigger)) setTriggers.push_back(trigger);
    FireSetTriggers();
}

void Animator::ResetTrigger(const std::string& trigger) { std::erase(setTriggers, trigger); }

bool Animator::IsTriggerSet(const std::string& trigger) const {
    return std::find(setTriggers.begin(), setTriggers.end(), trigger) != setTriggers.end();
}

void Animator::Play(const std::string& name) {
    if (!Find(name)) throw InvalidOperationError(Format("Animator has no state {0}", name));
    Enter(name);
}

float Animator::StateTime() const {
    // Asleep at clock 10 with 0.5 seconds counted, the state's time at clock 12 is 2.5.
    return asleep ? stateTime + static_cast<float>(Clock() - sleptAt) : stateTime;
}

void Animator::Update() {
    if (current.empty()) return Sleep();
    stateTime += useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    AnimatorState* state = Find(current);
    // Applied before the end is checked, so the clip is also drawn for the time that passes the
    // state's length.
    if (state && state->clip) state->clip->Apply(Owner(), stateTime);
    if (state && state->length > 0 && !finished && stateTime >= state->length) {
        // Set before the callbacks run, so that a state without a next one reports its end once.
        finished = true;
        const std::string entered = current;
        state->onFinished.Invoke();
        // The callbacks may have moved the animator on already.
        if (current == entered && !state->next.empty() && Find(state->next)) Enter(state->next);
        return;
    }
    const bool timed = state && state->length > 0 && !finished;
    const bool playing =
        state && state->clip && (state->clip->loop || stateTime < state->clip->Length());
    if (!timed && !playing) Sleep();
}

double Animator::Clock() const { return useUnscaledTime ? Time::RealTime() : Time::GameTime(); }

void Animator::Sleep() {
    // A second call must not move sleptAt, or the time slept so far would be lost.
    if (asleep) return;
    asleep = true;
    sleptAt = Clock();
    World::Current().SetUpdating(*this, false);
}

void Animator::Wake() {
    if (!asleep) return;
    asleep = false;
    World::Current().SetUpdating(*this, true);
}

void Animator::OnEnabled() {
    // The first switching on does nothing; only a return after OnDisabled starts over.
    if (!wasDisabled) return;
    wasDisabled = false;
    setTriggers.clear();
    if (!states.empty()) Enter(states.front()->name);
}

void Animator::OnDisabled() { wasDisabled = true; }

AnimatorState* Animator::Find(const std::string& name) const {
    for (const auto& state : states)
        if (state->name == name) return state.get();
    return nullptr;
}

void Animator::Enter(const std::string& name) {
    current = name;
    stateTime = 0;
    finished = false;
    Wake();
    if (AnimatorState* state = Find(name); state && state->clip) state->clip->Apply(Owner(), 0);
    OnStateEntered.Raise(current);
    FireSetTriggers();
}

// Order of adding decides between transitions, not the order in which triggers were set. Each step
// consumes one trigger before Enter calls back here, so the chain ends when no set trigger fits
// the current state.
void Animator::FireSetTriggers() {
    for (const AnimatorTransition& transition : transitions) {
        if (!transition.from.empty() && transition.from != current) continue;
        auto set = std::find(setTriggers.begin(), setTriggers.end(), transition.trigger);
        if (set == setTriggers.end()) continue;
        setTriggers.erase(set);
        Enter(transition.to);  // follows on from the new state
        return;
    }
}

}  // namespace Runtime
