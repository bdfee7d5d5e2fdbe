// An authored entry of the ObjectsPool: `size` copies of `poolableObject`'s template, kept
// switched off under `root`.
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
};

}  // namespace Utils
