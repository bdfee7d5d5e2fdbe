/*
 * Supplies the default asynchronous step and the live engine lookup.
 */
#include "Core/System.h"

#include "Core/EngineBehaviour.h"

namespace Core {

Runtime::Routine System::InitializeAsync() { co_return; }

Engine& System::GetEngine() const { return EngineBehaviour::LiveEngine(); }

}  // namespace Core
