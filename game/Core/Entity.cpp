/*
 * Looks the engine up afresh on each call, caching nothing.
 */
#include "Core/Entity.h"

#include "Core/EngineBehaviour.h"

namespace Core {

Engine& Entity::GetEngine() const { return EngineBehaviour::LiveEngine(); }

}  // namespace Core
