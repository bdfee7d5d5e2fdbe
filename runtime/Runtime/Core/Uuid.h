// Random universally unique identifiers in their 36-character text form (lower-case hex
// in groups of 8-4-4-4-12). They come from a generator of their own, so making one never
// changes the draws of the shared, seedable Random.
//
//   std::string key = Runtime::Uuid::NewText();   // "3f2b8c1e-9a4d-4c7e-b1f0-5d6e7a8b9c0d"
#pragma once

#include <string>

namespace Runtime {

class Uuid {
public:
    // A new version-4 (random) identifier.
    static std::string NewText();
};

}  // namespace Runtime
