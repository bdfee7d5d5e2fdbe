// A locale of the localisation facility: its code ("de"), its English name and the
// font that texts use in it. Two locales are the same when their codes are equal.
#pragma once

#include <string>

namespace Runtime {

struct Locale {
    std::string code;
    std::string name;
    std::string font;

    bool operator==(const Locale& other) const { return code == other.code; }
    std::string ToString() const { return name + " (" + code + ")"; }
};

}  // namespace Runtime
