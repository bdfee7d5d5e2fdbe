// Base of components that put new copies of an authored object template into the scene.
// The template's root carries a component of kind T, which SpawnObject returns. Derive a
// concrete spawner for each kind (class MarkerSpawner : public Utils::Spawner<Marker> {}).
//
//   spawner.Template = Runtime::ObjectTemplates::Find("Prefabs/Marker");
//   Marker& marker = spawner.SpawnObject(Runtime::Vector3(1, 0, 2));
#pragma once

#include <memory>

#include "Runtime/Core/Errors.h"
#include "Runtime/Core/Math.h"
#include "Runtime/Core/TypeName.h"
#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Runtime/Scene/SceneObject.h"

namespace Utils {

template <typename T>
class Spawner : public Runtime::Component {
public:
    std::shared_ptr<const Runtime::ObjectTemplate> Template;

    // A new copy at the world `position`, without rotation, as a root of the active scene.
    // An unset template, or one whose root has no T, is an empty-reference error.
    virtual T& SpawnObject(const Runtime::Vector3& position) {
        if (!Template) throw Runtime::EmptyReferenceError(ToString() + " has no Template to spawn");
        Runtime::SceneObject& copy =
            Template->Instantiate(position, Runtime::Quaternion(1, 0, 0, 0));
        if (T* spawned = copy.GetComponent<T>()) return *spawned;
        Runtime::SceneObject::DestroyImmediate(&copy);
        throw Runtime::EmptyReferenceError("Template " + Template->Name() + " has no " +
                                           Runtime::ClassNameOf<T>());
    }
    // A new copy at the world position of `target`.
    virtual T& SpawnObject(const Runtime::SceneObject& target) {
        return SpawnObject(target.Position());
    }

protected:
    Spawner() = default;
};

}  // namespace Utils
