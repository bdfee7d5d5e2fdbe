/*
 * Turns a co_await on a frame, time or condition wait into a Wait record in the promise, then
 * suspends. The record is written before the suspension, so it is complete when control returns to
 * the resumer.
 */
#include "Runtime/Core/Routine.h"

#include "Runtime/Core/Time.h"

namespace Runtime {

using Promise = Routine::promise_type;

Promise::Suspend Promise::await_transform(WaitNextFrame) {
    wait = Wait{WaitKind::NextFrame, Time::FrameCount(), 0, {}, nullptr};
    return {};
}

Promise::Suspend Promise::await_transform(WaitEndOfFrame) {
    wait = Wait{WaitKind::EndOfFrame, Time::FrameCount(), 0, {}, nullptr};
    return {};
}

Promise::Suspend Promise::await_transform(WaitGameSeconds w) {
    // The deadline is absolute on the game clock: 2.5 seconds asked for at game time 10 gives
    // 12.5.
    wait =
        Wait{WaitKind::GameSeconds, Time::FrameCount(), Time::GameTime() + w.seconds, {}, nullptr};
    return {};
}

Promise::Suspend Promise::await_transform(WaitRealSecondsFor w) {
    wait =
        Wait{WaitKind::RealSeconds, Time::FrameCount(), Time::RealTime() + w.seconds, {}, nullptr};
    return {};
}

Promise::Suspend Promise::await_transform(WaitCondition w) {
    wait = Wait{WaitKind::Until, Time::FrameCount(), 0, std::move(w.condition), nullptr};
    return {};
}

}  // namespace Runtime
