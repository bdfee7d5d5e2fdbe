/*
 * Builds an asset's text form; typeid(*this) gives the derived class, not Asset.
 */
#include "Runtime/Resources/Asset.h"

#include "Runtime/Core/TypeName.h"

namespace Runtime {

std::string Asset::ClassName() const { return ClassNameOf(typeid(*this)); }

std::string Asset::ToString() const { return name + " (" + ClassName() + ")"; }

}  // namespace Runtime
