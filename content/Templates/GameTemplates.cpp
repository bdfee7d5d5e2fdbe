#include "Templates/GameTemplates.h"

#include <memory>

#include "Entities/PreviewCell/PlacementIndicator.h"
#include "Entities/PreviewCell/PreviewCellBehaviour.h"
#include "Entities/UI/TimeoutView.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/UI/Button.h"
#include "Runtime/UI/Image.h"
#include "Runtime/UI/InterfaceRect.h"
#include "Runtime/UI/Text.h"

namespace Content {
namespace {

using Runtime::SceneObject;

void Add(const char* path, Runtime::ObjectTemplate::Builder build) {
    std::string name = path;
    name = name.substr(name.rfind('/') + 1);
    Runtime::ObjectTemplates::Register(
        path, std::make_shared<Runtime::ObjectTemplate>(name, std::move(build)));
}

Runtime::InterfaceRect& Rect(SceneObject& node, Runtime::Vector2 size) {
    auto& rect = node.AddComponent<Runtime::InterfaceRect>();
    rect.size = size;
    return rect;
}

void Label(SceneObject& parent, const std::string& name, float fontSize, std::string shown) {
    SceneObject& node = SceneObject::Create(name, &parent);
    Rect(node, {160, 64});
    auto& text = node.AddComponent<Runtime::Text>();
    text.fontSize = fontSize;
    text.text = std::move(shown);
}

}  // namespace

void GameTemplates::Register() {
    // The controller that a preview tile carries: press, tap, hold.
    Add(PreviewController, [](SceneObject& root) { root.AddComponent<PreviewCellBehaviour>(); });

    // A tile icon with the stock beside it.
    Add(CellsCounter, [](SceneObject& root) {
        Rect(root, {200, 80});
        SceneObject& icon = SceneObject::Create("Icon", &root);
        Rect(icon, {64, 64}).anchoredPosition = {-60, 0};
        icon.AddComponent<Runtime::Image>().picture = "Icons/Tile";
        Label(root, "Count", 48, "0");
    });

    // A round clock: the mask fills by the time left and changes colour as it runs out;
    // the hand turns once over the whole game.
    Add(TimeoutView, [](SceneObject& root) {
        Rect(root, {120, 120});
        SceneObject& maskNode = SceneObject::Create("Mask", &root);
        Rect(maskNode, {120, 120});
        auto& mask = maskNode.AddComponent<Runtime::Image>();
        mask.picture = "Icons/Clock";
        SceneObject& arrow = SceneObject::Create("Arrow", &root);
        Rect(arrow, {8, 56});
        arrow.AddComponent<Runtime::Image>().picture = "Icons/Clock Hand";
        auto& view = root.AddComponent<Entities::UI::TimeoutView>();
        view.mask = &mask;
        view.arrow = &arrow;
        view.tiers = {{0.0f, {0.36f, 0.72f, 0.36f, 1}},
                      {0.5f, {0.94f, 0.68f, 0.31f, 1}},
                      {0.8f, {0.85f, 0.33f, 0.31f, 1}}};
    });

    Add(SkipCellButton, [](SceneObject& root) {
        Rect(root, {96, 96});
        root.AddComponent<Runtime::Image>().picture = "Icons/Skip";
        root.AddComponent<Runtime::Button>();
    });

    Add(CellsLeftLabel, [](SceneObject& root) {
        Rect(root, {160, 64});
        root.AddComponent<Runtime::Text>().fontSize = 40;
    });
}

}  // namespace Content
