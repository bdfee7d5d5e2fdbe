// Small helpers the scene builders share: authored assets and templates that must exist,
// objects kept by one game mode only, and interface nodes anchored on a canvas.
//   auto mode = SceneAuthoring::LoadAsset<GameMode>("DataObjects/Game Modes/Classic");
#pragma once

#include <memory>
#include <string>

#include "Definitions/GameMode.h"
#include "Runtime/Core/Errors.h"
#include "Runtime/Core/Math.h"
#include "Runtime/Resources/Resources.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Runtime/Scene/SceneObject.h"

namespace Content::SceneAuthoring {

// The asset at `path`; a missing one stops the scene's construction.
template <typename T>
std::shared_ptr<T> LoadAsset(const std::string& path) {
    std::shared_ptr<T> asset = Runtime::Resources::Load<T>(path);
    if (!asset) throw Runtime::InvalidOperationError("The asset " + path + " is missing");
    return asset;
}

// The template at `path`; a missing one stops the scene's construction.
std::shared_ptr<const Runtime::ObjectTemplate> FindTemplate(const std::string& path);

// A child of `parent` that only the given mode keeps.
Runtime::SceneObject& ModeSpecific(Runtime::SceneObject& parent, const std::string& name,
                                   const GameModePtr& mode);

// An interface node under `parent`, anchored at `anchor` and placed at `position` from it.
Runtime::SceneObject& InterfaceNode(const std::string& name, Runtime::SceneObject& parent,
                                    Runtime::Vector2 anchor, Runtime::Vector2 position);

}  // namespace Content::SceneAuthoring
