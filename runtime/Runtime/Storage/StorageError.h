// A file of the player's storage could not be read or written. The message names the
// file and the reason, so the log line alone tells what went wrong.
#pragma once

#include <stdexcept>
#include <string>

namespace Runtime {

struct StorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace Runtime
