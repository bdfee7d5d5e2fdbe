// The class name of a type as logs and messages show it: without namespaces on the outer
// name ("Core::Singleton<Tween::Manager>" -> "Singleton<Tween::Manager>"); or in full, as
// written in code, when the namespace matters ("UI::Observable<int>").
//
//   Runtime::ClassNameOf<CellPlaceSystem>()   // "CellPlaceSystem"
#pragma once

#include <string>
#include <typeinfo>

namespace Runtime {

std::string ClassNameOf(const std::type_info& type);
std::string FullTypeNameOf(const std::type_info& type);

template <typename T>
std::string ClassNameOf() {
    return ClassNameOf(typeid(T));
}

}  // namespace Runtime
