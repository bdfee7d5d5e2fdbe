// A data file that decodes but holds records the game cannot use: a saved tile whose
// template no longer exists, a board whose two arrays differ in length. The message says
// what is wrong; loading treats the file like one that cannot be decoded.
#pragma once

#include <stdexcept>

namespace Data {

struct RecordError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace Data
