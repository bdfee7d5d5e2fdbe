// An authored entry of the ObjectsPool: `size` copies of `poolableObject`'s template, kept
// switched off under `root`. A pool that `grows` makes `size` more copies whenever the next
// copy in turn is still switched on (in use), instead of taking it from its user.
#pragma once

#include <memory>

#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/SceneObject.h"
#include "Utils/PoolableObject.h"

namespace Utils {

struct Pool {
    int size = 0;
    Runtime::Ref<Runtime::SceneObject> root;
    std::shared_ptr<const PoolableObject> poolableObject;
    bool grows = false;
};

}  // namespace Utils
