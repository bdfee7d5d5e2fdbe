// The state of work that finishes in a later frame: done or not, then a result or an
// error. The producer calls Complete or Fail once; consumers poll IsDone (or
// co_await WaitUntil on it in a routine), then read Result, which rethrows a failure.
//
//   auto load = loader.Load<Panel>("Prefabs/Panels/Leaderboard");
//   co_await Runtime::WaitUntil([load] { return load->IsDone(); });
//   Panel* panel = load->Result();
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "Runtime/Core/Errors.h"

namespace Runtime {

template <typename T>
class AsyncOperation {
public:
    using Callback = std::function<void(const AsyncOperation&)>;

    bool IsDone() const { return done; }
    bool Failed() const { return error != nullptr; }
    std::exception_ptr Error() const { return error; }
    // The result of a finished operation; a failed one rethrows its error, one that is not
    // done yet is an invalid-operation error.
    const T& Result() const {
        if (!done) throw InvalidOperationError("The operation has not finished yet");
        if (error) std::rethrow_exception(error);
        return *value;
    }

    // Calls `callback` once the operation is done (at once if it already is).
    void WhenDone(Callback callback) const {
        if (done)
            callback(*this);
        else
            callbacks.push_back(std::move(callback));
    }

    void Complete(T result) {
        if (done) throw InvalidOperationError("The operation has already finished");
        value = std::move(result);
        Finish();
    }
    void Fail(std::exception_ptr failure) {
        if (done) throw InvalidOperationError("The operation has already finished");
        error = failure ? failure : std::make_exception_ptr(InvalidOperationError("Failed"));
        Finish();
    }

private:
    void Finish() {
        done = true;
        for (auto& callback : std::exchange(callbacks, {})) callback(*this);
    }

    bool done = false;
    std::optional<T> value;
    std::exception_ptr error;
    mutable std::vector<Callback> callbacks;
};

}  // namespace Runtime
