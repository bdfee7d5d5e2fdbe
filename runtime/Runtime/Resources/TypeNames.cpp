/*
 * Demangles compiler type names through the C++ ABI and shortens them for messages.
 */
#include "Runtime/Resources/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Runtime {

std::string TypeNames::FullName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // Falls back to the raw, mangled name when demangling fails.
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string TypeNames::ShortName(const std::type_info& type) {
    std::string name = FullName(type);
    // Drop template arguments, then namespaces.
    if (auto angle = name.find('<'); angle != std::string::npos) name.erase(angle);
    // Arguments must already be gone: "A::B<C::D>" is now "A::B" and gives "B", whereas the last
    // "::" of the full text lies inside the brackets.
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

}  // namespace Runtime
