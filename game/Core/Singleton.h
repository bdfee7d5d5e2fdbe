// A component of which one instance lives at a time and survives scene changes. Derive the
// concrete class from Singleton of itself, reach it through Instance() (it finds the one in
// the scene or creates one) and do its set-up in Initialization, which runs once.
//
//   class TweenManager : public Core::Singleton<TweenManager> { void Initialization() override; };
//   TweenManager::Instance().Add(tween);
#pragma once

#include <string>
#include <vector>

#include "Runtime/Core/Log.h"
#include "Runtime/Core/TypeName.h"
#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/Scene/World.h"

namespace Core {

template <typename T>
class Singleton : public Runtime::Component {
public:
    // The stored instance; if there is none (or its object is gone), the one switched-on T in
    // the loaded scenes, else a new object named after T that carries one.
    static T& Instance();
    // Replaces the stored instance (null forgets it).
    static void SetInstance(T* value) { instance = value; }
    // True while an instance is stored and has been neither destroyed nor told that the
    // application quits.
    static bool IsAlive() {
        T* stored = instance.Get();
        return stored && static_cast<Singleton&>(*stored).alive;
    }

    // Set-up of the instance; runs once, when it becomes the stored instance.
    virtual void Initialization() {}

    // A class that overrides one of these calls the base first.
    void OnCreated() override;
    void OnDestroyed() override { alive = false; }
    void OnApplicationQuit() override { alive = false; }

protected:
    Singleton() = default;

private:
    static void Establish(T& component);
    static std::string DuplicateMessage() {
        return "Have more that one " + Runtime::ClassNameOf<T>() +
               " in scene. But this is Singleton! Check project.";
    }

    bool alive = true;
    bool established = false;  // Initialization ran
    inline static Runtime::Ref<T> instance;
};

template <typename T>
void Singleton<T>::Establish(T& component) {
    Singleton& self = component;
    component.Owner().MarkSurvivesSceneChanges();
    instance = &component;
    if (self.established) return;
    self.established = true;
    component.Initialization();
}

template <typename T>
T& Singleton<T>::Instance() {
    if (T* stored = instance.Get()) return *stored;

    std::vector<T*> found;
    for (T* component : Runtime::World::Current().FindComponents<T>())
        if (component->Enabled()) found.push_back(component);
    if (found.size() == 1) {
        Establish(*found.front());
        return *found.front();
    }
    if (found.size() > 1) {
        Runtime::Log::Error(DuplicateMessage());
        for (T* component : found) Runtime::SceneObject::Destroy(&component->Owner());
    }

    Runtime::SceneObject& object = Runtime::SceneObject::Create(Runtime::ClassNameOf<T>());
    T& created = object.AddComponent<T>();
    // While a scene or template is being built, OnCreated comes later; establish it now so
    // that the caller gets a ready instance (OnCreated then finds it stored).
    if (instance.Get() != &created) Establish(created);
    return created;
}

template <typename T>
void Singleton<T>::OnCreated() {
    T& self = static_cast<T&>(*this);
    T* stored = instance.Get();
    if (!stored || stored == &self) {
        Establish(self);
        return;
    }
    Runtime::Log::Error(DuplicateMessage());
    // Only the duplicate component goes; its object may carry other things.
    Runtime::SceneObject::DestroyImmediate(this);
}

}  // namespace Core
