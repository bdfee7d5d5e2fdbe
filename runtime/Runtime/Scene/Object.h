// Base of everything that lives in a scene (scene objects and components), and Ref<T>,
// a reference that turns empty once its object is destroyed.
//
//   Runtime::Ref<SceneObject> node = &object;
//   if (node) node->SetActive(false);   // false after the object was destroyed
#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace Runtime {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *life = false; }

    // A number that tells this object apart from every other object made in this process.
    int InstanceId() const { return instanceId; }
    // Shared flag that stays true while the object exists.
    const std::shared_ptr<bool>& Life() const { return life; }
    // True once Destroy was called; the object itself goes at the end of the frame.
    bool IsDestroyPending() const { return destroyPending; }

protected:
    friend class World;
    bool destroyPending = false;
    // Its references read as empty from now on, before the object itself goes.
    void MarkEnded() { *life = false; }

private:
    inline static std::atomic<int> lastInstanceId{0};
    int instanceId = ++lastInstanceId;
    std::shared_ptr<bool> life = std::make_shared<bool>(true);
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object)
        : object(object),
          life(object ? std::weak_ptr<bool>(object->Life()) : std::weak_ptr<bool>()),
          flag(object ? object->Life().get() : nullptr) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // Scene objects live on the main thread only, so while the flag's owner is not expired
    // the flag can be read in place, without taking a share of it (an atomic operation).
    T* Get() const { return !life.expired() && *flag ? object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    // Whether it was made from `other`, alive or not: no lock, for hot paths that know
    // `other` is alive (a component's own object).
    bool RefersTo(const T* other) const { return object == other; }

private:
    T* object = nullptr;
    std::weak_ptr<bool> life;
    const bool* flag = nullptr;
};

}  // namespace Runtime
