// Small helpers the code-made templates share: registering a template under its resource
// path (its objects take the path's last part as their name), sizing an interface node or
// stretching it over its parent, and making a canvas of the whole screen.
//   TemplateAuthoring::AddTemplate("UI/Pause Button", [](Runtime::SceneObject& root) { ... });
//   TemplateAuthoring::Rect(node, {240, 80}, {0, -120});
//   TemplateAuthoring::ScreenCanvas(root).sortingOrder = 100;
#pragma once

#include "Runtime/Core/Math.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/UI/Canvas.h"
#include "Runtime/UI/InterfaceRect.h"

namespace Content::TemplateAuthoring {

// Registers the template built by `build` under `path`.
void AddTemplate(const char* path, Runtime::ObjectTemplate::Builder build);

// Gives `node` an interface rectangle of `size` at `position` from its anchor.
Runtime::InterfaceRect& Rect(Runtime::SceneObject& node, Runtime::Vector2 size,
                             Runtime::Vector2 position = {0, 0});

// Gives `node` an interface rectangle stretched over the whole of its parent.
Runtime::InterfaceRect& FullRect(Runtime::SceneObject& node);

// Makes `node` a canvas over the whole screen, laid out for the default 1280x720 window and
// scaled to keep all of it on screen: by height on a wide window, by width on a tall phone.
Runtime::Canvas& ScreenCanvas(Runtime::SceneObject& node);

}  // namespace Content::TemplateAuthoring
