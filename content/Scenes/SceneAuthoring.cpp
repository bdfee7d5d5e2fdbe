/*
 * Building blocks for scene code: a template lookup that throws on failure, and two makers of
 * child nodes that attach one component and return the node for the caller to fill.
 */
#include "Scenes/SceneAuthoring.h"

#include "Runtime/UI/InterfaceRect.h"
#include "Services/GameModeSpecific.h"

namespace Content::SceneAuthoring {

using Runtime::SceneObject;

std::shared_ptr<const Runtime::ObjectTemplate> FindTemplate(const std::string& path) {
    auto found = Runtime::ObjectTemplates::Find(path);
    // Throwing here lets callers use the result without a null check, as the menu's Instantiate
    // does.
    if (!found) throw Runtime::InvalidOperationError("The template " + path + " is missing");
    return found;
}

SceneObject& ModeSpecific(SceneObject& parent, const std::string& name, const GameModePtr& mode) {
    SceneObject& node = SceneObject::Create(name, &parent);
    node.AddComponent<Services::GameModeSpecific>().gameMode = mode;
    return node;
}

SceneObject& InterfaceNode(const std::string& name, SceneObject& parent, Runtime::Vector2 anchor,
                           Runtime::Vector2 position) {
    SceneObject& node = SceneObject::Create(name, &parent);
    auto& rect = node.AddComponent<Runtime::InterfaceRect>();
    // Equal anchors make one point, and the position is an offset from it: the menu's title, with
    // {0.5, 1} and {0, -125}, sits 125 units below the top centre. The size is left for the caller
    // to set.
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    return node;
}

}  // namespace Content::SceneAuthoring
