// A node of the scene hierarchy: name, own active switch, children in sibling order,
// components, and a local transform (position, rotation, scale) relative to its parent.
// Objects are created in the active scene and owned by their parent (or their scene);
// Destroy removes one at the end of the frame, DestroyImmediate at once.
//
//   SceneObject& board = SceneObject::Create("Grid");
//   SceneObject& tile = SceneObject::Create("Tile", &board);
//   tile.AddComponent<CellBehaviour>();  tile.SetPosition({1.5f, 0, -0.86f});
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Runtime/Core/Math.h"
#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/Object.h"

namespace Runtime {

class Scene;

class SceneObject : public Object {
public:
    // A new active object, a root of the active scene or the last child of `parent`.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    static void Destroy(SceneObject* object);
    static void Destroy(Component* component);
    static void DestroyImmediate(SceneObject* object);
    static void DestroyImmediate(Component* component);

    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    std::string ToString() const { return name; }

    // Activity.
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);
    bool IsStatic() const { return isStatic; }
    void SetStatic(bool value) { isStatic = value; }

    // Hierarchy.
    SceneObject* Parent() const { return parent; }
    // Moves under `newParent` (null: a root of its scene), as the last child.
    void SetParent(SceneObject* newParent, bool keepWorldPlacement = true);
    std::size_t ChildCount() const { return children.size(); }
    SceneObject& Child(std::size_t index) const { return *children.at(index); }
    std::vector<SceneObject*> Children() const;
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    SceneObject& Root();
    Scene& OwnerScene() const { return *scene; }
    // Moves this object's root into the scene that outlives scene changes.
    void MarkSurvivesSceneChanges();
    bool SurvivesSceneChanges() const;

    // Transform.
    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(const Vector3& value) {
        localPosition = value;
        Moved();
    }
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quaternion& value) {
        localRotation = value;
        Moved();
    }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(const Vector3& value) {
        localScale = value;
        Moved();
    }
    Vector3 LocalEulerAngles() const { return QuaternionToEuler(localRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) {
        SetLocalRotation(EulerToQuaternion(degrees));
    }

    Vector3 Position() const;
    void SetPosition(const Vector3& world);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 EulerAngles() const { return QuaternionToEuler(Rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(EulerToQuaternion(degrees)); }
    Vector3 LossyScale() const;
    // Turns by Euler angles about this object's own axes.
    void Rotate(const Vector3& degrees) {
        SetLocalRotation(localRotation * EulerToQuaternion(degrees));
    }

    Matrix4 LocalMatrix() const;
    // Kept between calls while nothing on the chain up to the root has moved.
    Matrix4 LocalToWorld() const;
    // Every change of a local transform or of a parent takes the next number of one
    // counter; this is the latest number on the chain up to the root, so it changes
    // whenever the world placement may have changed (a key for what is derived from it).
    std::uint64_t LatestMoveOnChain() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }

    // Components.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // Depth first over this object and its descendants, each object's components in order.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class World;
    friend class Scene;

    SceneObject(std::string name, Scene* scene);
    void Attach(std::unique_ptr<Component> component, bool wantsUpdate, bool wantsLateUpdate);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
    void Moved() { moved = ++moves; }

    std::string name;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool isStatic = false;
    bool destroying = false;
    Scene* scene = nullptr;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    Vector3 localPosition{0};
    Quaternion localRotation{1, 0, 0, 0};
    Vector3 localScale{1};
    inline static std::uint64_t moves = 0;
    std::uint64_t moved = ++moves;
    mutable std::uint64_t worldAt = 0;  // the chain's latest move when `world` was computed
    mutable Matrix4 world{1};
};

template <typename T, typename... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    // Only classes that override Update or LateUpdate join the per-frame lists.
    constexpr bool wantsUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    constexpr bool wantsLateUpdate =
        !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    Attach(std::move(component), wantsUpdate, wantsLateUpdate);
    return result;
}

template <typename T>
T* SceneObject::GetComponent() const {
    for (const auto& component : components)
        if (auto* typed = dynamic_cast<T*>(component.get());
            typed && !component->IsDestroyPending())
            return typed;
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& component : components)
        if (auto* typed = dynamic_cast<T*>(component.get());
            typed && !component->IsDestroyPending())
            out.push_back(typed);
    return out;
}

template <typename T>
void SceneObject::CollectInChildren(std::vector<T*>& out, bool includeInactive,
                                    bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy) return;
    for (const auto& component : components) {
        if (auto* typed = dynamic_cast<T*>(component.get());
            typed && !component->IsDestroyPending()) {
            out.push_back(typed);
            if (firstOnly) return;
        }
    }
    for (const auto& child : children) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <typename T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* node = this; node; node = node->parent)
        if (T* found = node->GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace Runtime
