// The error kinds that callers tell apart. Throw them with the exact message the
// game defines; catch a kind (e.g. KeyNotFoundError) to turn a failed lookup into a result.
#pragma once

#include <stdexcept>
#include <string>

namespace Runtime {

// A lookup by key (a registered system, a grid point) found nothing.
struct KeyNotFoundError : std::runtime_error {
    explicit KeyNotFoundError(const std::string& message = "The given key was not present.")
        : std::runtime_error(message) {}
};

// An operation was called in a state that does not allow it.
struct InvalidOperationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A value was converted to a kind it is not.
struct InvalidCastError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A reference that must point at something was empty.
struct EmptyReferenceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An index or count lies outside the valid range.
struct OutOfRangeError : std::out_of_range {
    using std::out_of_range::out_of_range;
};

}  // namespace Runtime
