// An authored entry of the ObjectsPool: `size` copies of `poolableObject`'s template, kept
// switched off under `root`. A pool that `grows` hands out only copies that are free (never
// handed out, or given back with ReturnToPool) and makes `size` more when none is.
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
