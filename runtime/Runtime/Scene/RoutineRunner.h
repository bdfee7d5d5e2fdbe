// Runs the started routines: each frame, after the updates, every routine whose wait is
// over goes on to its next wait; end-of-frame waits go on after rendering. A routine
// owned by a component is dropped with it. An error that escapes a routine is logged.
#pragma once

#include <memory>
#include <vector>

#include "Runtime/Core/Routine.h"

namespace Runtime {

class Component;

enum class RoutinePhase { Frame, EndOfFrame };

class RoutineRunner {
public:
    // Runs `routine` at once up to its first wait; `owner` (optional) ends it when destroyed.
    RoutineId Start(Routine routine, Component* owner = nullptr);
    void Stop(RoutineId id);
    void StopAllOf(const Component* owner);
    bool IsRunning(RoutineId id) const;
    std::size_t Count() const;
    void Advance(RoutinePhase phase);
    void Clear();

private:
    struct Entry {
        RoutineId id;
        Routine routine;
        const Component* owner;
        std::weak_ptr<bool> ownerLife;
        bool stopped = false;
    };
    void Resume(Routine::promise_type& promise, RoutinePhase phase);
    void Finish(Entry& entry);
    void RemoveStopped();

    std::vector<std::unique_ptr<Entry>> entries;
    RoutineId lastId = 0;
    int advancing = 0;
};

}  // namespace Runtime
