// The two scenes of the game, built in code in the order their systems need (one file
// each: MenuScene.cpp, GameScene.cpp). RegisterScenes makes "MenuScene" and "GameScene"
// loadable by name.
#pragma once

#include <string>

namespace Runtime {
class Scene;
class SceneObject;
}  // namespace Runtime

namespace Content {

inline const std::string MenuSceneName = "MenuScene";
inline const std::string GameSceneName = "GameScene";

void RegisterScenes();
void BuildMenuScene(Runtime::Scene& scene);
void BuildGameScene(Runtime::Scene& scene);

}  // namespace Content
