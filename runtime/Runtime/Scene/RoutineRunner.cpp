/*
 * Steps coroutines through their waits, once per Advance call and phase. Start runs a routine to
 * its first wait, Resume decides whether a waiting one may go on, and Finish logs an escaped error
 * and marks the entry. Routines may start or stop others while they run, so entries are only
 * marked as stopped then, and the erasing waits until the advancing count is back at zero.
 */
#include "Runtime/Scene/RoutineRunner.h"

#include <algorithm>
#include <exception>

#include "Runtime/Core/Log.h"
#include "Runtime/Core/Time.h"
#include "Runtime/Scene/Component.h"

namespace Runtime {
namespace {

// Timed and conditional waits end only in the Frame phase. A NextFrame wait holding frame 10 is
// over from frame 11 on.
bool WaitIsOver(const Routine::Wait& wait, RoutinePhase phase) {
    switch (wait.kind) {
        case WaitKind::None:
            return true;
        case WaitKind::EndOfFrame:
            return phase == RoutinePhase::EndOfFrame;
        case WaitKind::NextFrame:
            return phase == RoutinePhase::Frame && Time::FrameCount() > wait.frame;
        case WaitKind::GameSeconds:
            return phase == RoutinePhase::Frame && Time::GameTime() >= wait.deadline;
        case WaitKind::RealSeconds:
            return phase == RoutinePhase::Frame && Time::RealTime() >= wait.deadline;
        case WaitKind::Until:
            return phase == RoutinePhase::Frame && wait.condition();
        case WaitKind::Child:
            return false;
    }
    return false;
}

}  // namespace

// Returns 0 for an invalid routine; real ids start at 1. The id may belong to a routine that has
// already finished.
RoutineId RoutineRunner::Start(Routine routine, Component* owner) {
    if (!routine.Valid()) return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = ++lastId;
    entry->routine = std::move(routine);
    entry->owner = owner;
    if (owner) entry->ownerLife = owner->Life();
    // This reference survives growth of the list during Begin, because the list holds pointers and
    // the entry itself does not move.
    Entry& started = *entry;
    entries.push_back(std::move(entry));
    ++advancing;  // the first run may stop routines, including this one
    started.routine.Begin();
    Finish(started);
    --advancing;
    RoutineId id = started.id;
    if (advancing == 0) RemoveStopped();
    return id;
}

void RoutineRunner::Finish(Entry& entry) {
    if (!entry.routine.Done()) return;
    if (auto error = entry.routine.Error()) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Error("{0}", e.what());
        } catch (...) {
            Log::Error("A routine failed with an unknown error");
        }
    }
    entry.stopped = true;
}

void RoutineRunner::Stop(RoutineId id) {
    for (auto& entry : entries)
        if (entry->id == id) entry->stopped = true;
    if (advancing == 0) RemoveStopped();
}

void RoutineRunner::StopAllOf(const Component* owner) {
    for (auto& entry : entries)
        if (entry->owner == owner) entry->stopped = true;
    if (advancing == 0) RemoveStopped();
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    return std::any_of(entries.begin(), entries.end(),
                       [id](const auto& e) { return e->id == id && !e->stopped; });
}

std::size_t RoutineRunner::Count() const {
    return std::count_if(entries.begin(), entries.end(), [](const auto& e) { return !e->stopped; });
}

void RoutineRunner::Resume(Routine::promise_type& promise, RoutinePhase phase) {
    Routine::Wait& wait = promise.wait;
    if (wait.kind == WaitKind::Child) {
        // The innermost child is advanced first; when it finishes, its parent goes on in the same
        // pass.
        Resume(*wait.child, phase);
        if (wait.child->Done()) promise.Self().resume();
        return;
    }
    if (WaitIsOver(wait, phase)) {
        // Cleared before resuming, because the routine stores its next wait in this same field
        // while it runs.
        wait = Routine::Wait{};
        promise.Self().resume();
    }
}

void RoutineRunner::Advance(RoutinePhase phase) {
    ++advancing;
    // Routines started during this pass lie beyond the count; they have already run to their first
    // wait.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries[i];
        if (entry.stopped) continue;
        if (entry.owner && entry.ownerLife.expired()) {
            entry.stopped = true;
            continue;
        }
        Resume(entry.routine.Promise(), phase);
        Finish(entry);
    }
    --advancing;
    if (advancing == 0) RemoveStopped();
}

void RoutineRunner::RemoveStopped() {
    entries.erase(
        std::remove_if(entries.begin(), entries.end(), [](const auto& e) { return e->stopped; }),
        entries.end());
}

void RoutineRunner::Clear() {
    if (advancing == 0) {
        entries.clear();
    } else {
        // A routine on the call stack may have led here, so its entry must outlive the pass; the
        // outermost call erases it.
        for (auto& entry : entries) entry->stopped = true;
    }
}

}  // namespace Runtime
