// Small helpers the code-made templates share: registering a template under its resource
// path (its objects take the path's last part as their name) and sizing an interface node.
//   TemplateAuthoring::AddTemplate("UI/Pause Button", [](Runtime::SceneObject& root) { ... });
//   TemplateAuthoring::Rect(node, {240, 80}, {0, -120});
#pragma once

#include "Runtime/Core/Math.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/UI/InterfaceRect.h"

namespace Content::TemplateAuthoring {

// Registers the template built by `build` under `path`.
void AddTemplate(const char* path, Runtime::ObjectTemplate::Builder build);

// Gives `node` an interface rectangle of `size` at `position` from its anchor.
Runtime::InterfaceRect& Rect(Runtime::SceneObject& node, Runtime::Vector2 size,
                             Runtime::Vector2 position = {0, 0});

}  // namespace Content::TemplateAuthoring
