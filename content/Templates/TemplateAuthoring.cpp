/*
 * Gives template builders their common steps: storing a builder under a path, and adding a
 * rectangle or canvas to a node and returning it for further changes.
 */
#include "Templates/TemplateAuthoring.h"

#include <memory>
#include <string>
#include <utility>

#include "Runtime/UI/CanvasScaler.h"

namespace Content::TemplateAuthoring {

void AddTemplate(const char* path, Runtime::ObjectTemplate::Builder build) {
    const std::string name = path;
    // The name is what follows the last slash: "Prefabs/UI/Pause Panel" gives "Pause Panel".
    // Without a slash rfind returns npos, and npos + 1 wraps to 0, so the whole path is the name.
    Runtime::ObjectTemplates::Register(
        path, std::make_shared<Runtime::ObjectTemplate>(name.substr(name.rfind('/') + 1),
                                                        std::move(build)));
}

Runtime::InterfaceRect& Rect(Runtime::SceneObject& node, Runtime::Vector2 size,
                             Runtime::Vector2 position) {
    auto& rect = node.AddComponent<Runtime::InterfaceRect>();
    rect.size = size;
    rect.anchoredPosition = position;
    return rect;
}

Runtime::InterfaceRect& FullRect(Runtime::SceneObject& node) {
    auto& rect = Rect(node, {0, 0});
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    return rect;
}

Runtime::Canvas& ScreenCanvas(Runtime::SceneObject& node) {
    auto& canvas = node.AddComponent<Runtime::Canvas>();
    node.AddComponent<Runtime::CanvasScaler>().keepWithinScreen = true;
    FullRect(node);
    return canvas;
}

}  // namespace Content::TemplateAuthoring
