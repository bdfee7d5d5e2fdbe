// Routines: work that spans frames, written as C++20 coroutines returning Routine.
// Inside one, co_await a wait: NextFrame(), EndOfFrame(), WaitSeconds(s) (game time,
// stands still while the time scale is 0), WaitRealSeconds(s), WaitUntil(condition), or
// another routine (which starts at once; the caller goes on when it has finished and gets
// its error, if any). Start one with Component::StartRoutine or World's RoutineRunner.
//
//   Runtime::Routine Blink() { while (true) { Toggle(); co_await Runtime::WaitSeconds(0.5f); } }
//
// Write routines as member functions or free functions taking their inputs as
// parameters. A capturing lambda called in place ([&]() -> Routine {...}()) is a trap:
// the lambda object dies at the end of the statement while the routine still uses it.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "Runtime/Core/Coroutine.h"

namespace Runtime {

using RoutineId = std::uint64_t;

enum class WaitKind { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds, Until, Child };

struct WaitNextFrame {};
struct WaitEndOfFrame {};
struct WaitGameSeconds {
    float seconds;
};
struct WaitRealSecondsFor {
    float seconds;
};
struct WaitCondition {
    std::function<bool()> condition;
};

inline WaitNextFrame NextFrame() { return {}; }
inline WaitEndOfFrame EndOfFrame() { return {}; }
inline WaitGameSeconds WaitSeconds(float seconds) { return {seconds}; }
inline WaitRealSecondsFor WaitRealSeconds(float seconds) { return {seconds}; }
inline WaitCondition WaitUntil(std::function<bool()> condition) { return {std::move(condition)}; }

class Routine {
public:
    struct promise_type;
    using Handle = Co::coroutine_handle<promise_type>;

    // What a suspended routine waits for.
    struct Wait {
        WaitKind kind = WaitKind::None;
        std::uint64_t frame = 0;  // frame in which the wait began
        double deadline = 0;      // for the two kinds of seconds
        std::function<bool()> condition;
        promise_type* child = nullptr;
    };

    struct promise_type {
        Wait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        Co::suspend_always initial_suspend() noexcept { return {}; }
        Co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Handle Self() { return Handle::from_promise(*this); }
        bool Done() { return Self().done(); }

        struct Suspend {
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle) const noexcept {}
            void await_resume() const noexcept {}
        };
        Suspend await_transform(WaitNextFrame);
        Suspend await_transform(WaitEndOfFrame);
        Suspend await_transform(WaitGameSeconds wait);
        Suspend await_transform(WaitRealSecondsFor wait);
        Suspend await_transform(WaitCondition wait);

        struct AwaitChild;
        AwaitChild await_transform(Routine child);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Release();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    bool Valid() const { return static_cast<bool>(handle); }
    bool Done() const { return !handle || handle.done(); }
    std::exception_ptr Error() const { return handle ? handle.promise().error : nullptr; }
    promise_type& Promise() const { return handle.promise(); }
    // Runs the routine up to its first wait (or to its end).
    void Begin() { handle.resume(); }

private:
    explicit Routine(Handle handle) : handle(handle) {}
    void Release() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

struct Routine::promise_type::AwaitChild {
    Routine child;
    promise_type* parent;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle) {
        child.handle.resume();
        if (child.handle.done()) return false;
        parent->wait = Wait{WaitKind::Child, 0, 0, {}, &child.handle.promise()};
        return true;
    }
    void await_resume() {
        parent->wait = Wait{};
        if (child.handle.promise().error) std::rethrow_exception(child.handle.promise().error);
    }
};

inline Routine::promise_type::AwaitChild Routine::promise_type::await_transform(Routine child) {
    return AwaitChild{std::move(child), this};
}

}  // namespace Runtime
