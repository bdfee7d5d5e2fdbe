// The root of a test's game engine: an "Engine" object with its EngineBehaviour, and the
// "Systems" object below it that the engine takes its systems from. Add the systems (with the
// life calls held) and step the world to start them.
//   Runtime::SceneObject& systems = EngineSystems();
//   Create("ScoreSystem", &systems).AddComponent<ScoreSystem>();
#pragma once

#include "Core/EngineBehaviour.h"
#include "Runtime/Scene/SceneObject.h"

inline Runtime::SceneObject& EngineSystems() {
    Runtime::SceneObject& root = Runtime::SceneObject::Create("Engine");
    auto& engine = root.AddComponent<Core::EngineBehaviour>();
    Runtime::SceneObject& systems = Runtime::SceneObject::Create("Systems", &root);
    engine.SetSystems(&systems);
    return systems;
}
