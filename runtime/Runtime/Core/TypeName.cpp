/*
 * Demangles compiler type names through the C++ ABI, then strips outer namespaces for the short
 * form.
 */
#include "Runtime/Core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Runtime {

std::string FullTypeNameOf(const std::type_info& type) {
    int status = 0;
    // The demangler returns malloc memory, so free releases it.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? std::string(demangled.get()) : std::string(type.name());
}

std::string ClassNameOf(const std::type_info& type) {
    std::string name = FullTypeNameOf(type);
    // Drop namespaces only from the outer name, not from template arguments.
    std::size_t bracket = name.find('<');
    // With the bracket at 15 in "Core::Singleton<Tween::Manager>", rfind skips the inner "::" and
    // finds 4.
    std::size_t cut = name.rfind("::", bracket == std::string::npos ? std::string::npos : bracket);
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

}  // namespace Runtime
