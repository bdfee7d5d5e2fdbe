/*
 * Implements the hierarchy node: ownership, activity and placement. Each object is held by exactly
 * one list, its parent's children or its scene's roots, and moving it means taking it out of one
 * list and putting it into another. Changes of activity, component registration and destruction go
 * through the current World, which makes the life calls. World matrices are computed on demand and
 * cached against the latest move number on the chain up to the root.
 */
#include "Runtime/Scene/SceneObject.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "Runtime/Core/Errors.h"
#include "Runtime/Scene/World.h"

namespace Runtime {
namespace {

// Unlinks an item without destroying it: ownership is moved out first, so the erase only drops an
// empty pointer. Returns null when the item is not in the list.
template <typename T>
std::unique_ptr<T> TakeFrom(std::vector<std::unique_ptr<T>>& list, const T* item) {
    auto it =
        std::find_if(list.begin(), list.end(), [item](const auto& p) { return p.get() == item; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<T> owned = std::move(*it);
    list.erase(it);
    return owned;
}

}  // namespace

SceneObject::SceneObject(std::string name, Scene* scene) : name(std::move(name)), scene(scene) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    Scene* scene = parent ? parent->scene : &World::Current().ActiveScene();
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name), scene));
    SceneObject& created = *object;
    created.parent = parent;
    created.activeInHierarchy = parent ? parent->activeInHierarchy : true;
    if (parent)
        parent->children.push_back(std::move(object));
    else
        scene->roots.push_back(std::move(object));
    return created;
}

void SceneObject::Destroy(SceneObject* object) {
    if (object) World::Current().Destroy(*object);
}
void SceneObject::Destroy(Component* component) {
    if (component) World::Current().Destroy(*component);
}
void SceneObject::DestroyImmediate(SceneObject* object) {
    if (object) World::Current().DestroyImmediate(*object);
}
void SceneObject::DestroyImmediate(Component* component) {
    if (component) World::Current().DestroyImmediate(*component);
}

void SceneObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    // Under an inactive parent only the object's own switch changes; it takes effect once the
    // parent becomes active.
    World::Current().ApplyActivation(*this, parent ? parent->activeInHierarchy : true);
}

void SceneObject::Attach(std::unique_ptr<Component> component, bool wantsUpdate,
                         bool wantsLateUpdate) {
    Component& attached = *component;
    attached.owner = this;
    // Owner and list are set before Register, which may call OnCreated at once, and that call may
    // look for its owner or sibling components.
    components.push_back(std::move(component));
    World::Current().Register(attached, wantsUpdate, wantsLateUpdate);
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> out;
    out.reserve(children.size());
    for (const auto& child : children) out.push_back(child.get());
    return out;
}

std::size_t SceneObject::SiblingIndex() const {
    const auto& list = parent ? parent->children : scene->roots;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    auto& list = parent ? parent->children : scene->roots;
    std::unique_ptr<SceneObject> self = TakeFrom(list, this);
    // Clamped after the removal, so the index counts the remaining siblings: with four siblings,
    // index 9 becomes 3, the last place.
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

SceneObject& SceneObject::Root() {
    SceneObject* node = this;
    while (node->parent) node = node->parent;
    return *node;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPlacement) {
    if (newParent == parent) return;
    // Walking up from the new parent also catches the object itself and its descendants; a cycle
    // would make every walk to the root endless.
    for (SceneObject* node = newParent; node; node = node->parent)
        if (node == this) throw InvalidOperationError("An object cannot become a child of itself");
    // Read before the links change, since all three are computed through the old parent.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();

    auto& oldList = parent ? parent->children : scene->roots;
    std::unique_ptr<SceneObject> self = TakeFrom(oldList, this);
    parent = newParent;
    // The local values are unchanged, but the new parent alters the world placement, so a new move
    // number must outdate the cached matrices of this object and its descendants.
    Moved();
    if (newParent) {
        newParent->children.push_back(std::move(self));
    } else {
        scene->roots.push_back(std::move(self));
    }
    if (newParent && newParent->scene != scene) {
        // Moving into another scene moves the whole subtree.
        std::vector<SceneObject*> stack{this};
        while (!stack.empty()) {
            SceneObject* node = stack.back();
            stack.pop_back();
            node->scene = newParent->scene;
            for (auto& child : node->children) stack.push_back(child.get());
        }
    }
    if (keepWorldPlacement) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1);
        // Divided per axis: a world scale of 6 under a parent scale of 2 gives a local scale of 3.
        SetLocalScale(worldScale / parentScale);
    }
    // Comes last because it may run life calls, which should find the links, scene and placement
    // complete.
    World::Current().ApplyActivation(*this, parent ? parent->activeInHierarchy : true);
}

void SceneObject::MarkSurvivesSceneChanges() {
    SceneObject& root = Root();
    Scene& survivors = World::Current().SurvivorScene();
    if (root.scene == &survivors) return;
    // Taken out while root.scene still names the old scene; the loop below overwrites it.
    std::unique_ptr<SceneObject> owned = TakeFrom(root.scene->roots, &root);
    std::vector<SceneObject*> stack{&root};
    while (!stack.empty()) {
        SceneObject* node = stack.back();
        stack.pop_back();
        node->scene = &survivors;
        for (auto& child : node->children) stack.push_back(child.get());
    }
    survivors.roots.push_back(std::move(owned));
}

bool SceneObject::SurvivesSceneChanges() const {
    return scene == &World::Current().SurvivorScene();
}

// Applied to a point, this scales first, then rotates, then moves.
Matrix4 SceneObject::LocalMatrix() const {
    Matrix4 m = glm::translate(Matrix4(1), localPosition) * glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

std::uint64_t SceneObject::LatestMoveOnChain() const {
    std::uint64_t latest = moved;
    for (const SceneObject* node = parent; node; node = node->parent)
        latest = std::max(latest, node->moved);
    return latest;
}

Matrix4 SceneObject::LocalToWorld() const {
    const std::uint64_t latest = LatestMoveOnChain();
    // Move numbers start at 1 and worldAt at 0, so the first call always computes. If the parent
    // later moves as number 12 while worldAt is 7, the matrix is rebuilt.
    if (worldAt != latest) {
        world = parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
        worldAt = latest;
    }
    return world;
}

Vector3 SceneObject::Position() const {
    return parent ? Vector3(parent->LocalToWorld() * Vector4(localPosition, 1)) : localPosition;
}

// Converts into the parent's space: with an unrotated, unscaled parent at x = 10, world x = 12 is
// stored as local x = 2.
void SceneObject::SetPosition(const Vector3& worldPosition) {
    SetLocalPosition(parent
                         ? Vector3(glm::inverse(parent->LocalToWorld()) * Vector4(worldPosition, 1))
                         : worldPosition);
}

Quaternion SceneObject::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void SceneObject::SetRotation(const Quaternion& worldRotation) {
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * worldRotation : worldRotation);
}

// Multiplies scales per axis and ignores rotation, so below a rotated, unevenly scaled parent it
// can differ from the scale in LocalToWorld.
Vector3 SceneObject::LossyScale() const {
    return parent ? parent->LossyScale() * localScale : localScale;
}

Vector3 SceneObject::TransformPoint(const Vector3& local) const {
    return Vector3(LocalToWorld() * Vector4(local, 1));
}

Vector3 SceneObject::InverseTransformPoint(const Vector3& world) const {
    return Vector3(glm::inverse(LocalToWorld()) * Vector4(world, 1));
}

}  // namespace Runtime
