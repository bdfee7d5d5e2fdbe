#include "Runtime/Resources/Asset.h"

#include "Runtime/Resources/TypeNames.h"

namespace Runtime {

std::string Asset::ClassName() const { return TypeNames::ShortName(typeid(*this)); }

std::string Asset::ToString() const { return name + " (" + ClassName() + ")"; }

}  // namespace Runtime
