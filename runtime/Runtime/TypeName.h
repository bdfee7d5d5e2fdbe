// The class name of a type as logs and messages show it: without namespaces on the outer
// name ("Core::Singleton<Tween::Manager>" -> "Singleton<Tween::Manager>").
//
//   Runtime::ClassNameOf<CellPlaceSystem>()   // "CellPlaceSystem"
#pragma once

#include <string>
#include <typeinfo>

namespace Runtime {

std::string ClassNameOf(const std::type_info& type);

template <typename T>
std::string ClassNameOf() {
    return ClassNameOf(typeid(T));
}

}  // namespace Runtime
