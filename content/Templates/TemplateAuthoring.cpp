#include "Templates/TemplateAuthoring.h"

#include <memory>
#include <string>
#include <utility>

namespace Content::TemplateAuthoring {

void AddTemplate(const char* path, Runtime::ObjectTemplate::Builder build) {
    const std::string name = path;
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

}  // namespace Content::TemplateAuthoring
