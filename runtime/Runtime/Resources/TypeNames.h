// Readable names of C++ types for messages: TypeNames::ShortName(typeid(x)) gives the
// class name without namespaces or template arguments ("CellSection").
#pragma once

#include <string>
#include <typeinfo>

namespace Runtime {

class TypeNames {
public:
    // The demangled name with namespaces ("Runtime::Asset").
    static std::string FullName(const std::type_info& type);
    // The last name of the class, without namespaces.
    static std::string ShortName(const std::type_info& type);
};

}  // namespace Runtime
