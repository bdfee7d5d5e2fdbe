#include "Templates/ScoringTemplates.h"

#include <memory>

#include "Entities/Reward/RewardAnimator.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/UI/Canvas.h"
#include "Runtime/UI/Image.h"
#include "Runtime/UI/InterfaceRect.h"
#include "Runtime/UI/Text.h"
#include "Systems/QuestRewardSystem/RewardSpawner.h"
#include "Systems/ScoreSystem/ScoreAddedIndicator.h"
#include "Templates/InterfacePalette.h"

namespace Content {

namespace {

using Runtime::SceneObject;

// A small canvas in the world, at its node's position: one unit is 0.02 world units.
Runtime::Canvas& WorldCanvas(SceneObject& root, Runtime::Vector2 size) {
    auto& canvas = root.AddComponent<Runtime::Canvas>();
    canvas.space = Runtime::CanvasSpace::World;
    canvas.worldUnitsPerUnit = 0.02f;
    canvas.sortingOrder = -1;  // under the screen's interface
    root.AddComponent<Runtime::InterfaceRect>().size = size;
    return canvas;
}

// The points of a placement float up from the tile, about 25 pixels high over the middle
// of the board at the game's camera distance.
void BuildScoreText(SceneObject& root) {
    WorldCanvas(root, {240, 60});
    auto& text = root.AddComponent<Runtime::Text>();
    text.fontSize = 28;
    text.font = "DejaVuSans-Bold";
    text.outlineColor = InterfacePalette::Rim;  // readable on any tile
    root.AddComponent<ScoreAddedIndicator>();
}

// The reward popup: a stack of tiles with the count still to fly beside it.
void BuildRewardPopup(SceneObject& root) {
    WorldCanvas(root, {120, 120});
    SceneObject& imageNode = SceneObject::Create("Image", &root);
    imageNode.AddComponent<Runtime::InterfaceRect>().size = {52, 52};
    auto& image = imageNode.AddComponent<Runtime::Image>();
    image.picture = "TileStack";
    image.color = InterfacePalette::Grass;
    SceneObject& labelNode = SceneObject::Create("Label", &root);
    auto& labelRect = labelNode.AddComponent<Runtime::InterfaceRect>();
    labelRect.size = {80, 48};
    labelRect.anchoredPosition = {38, 24};
    auto& label = labelNode.AddComponent<Runtime::Text>();
    label.fontSize = 34;
    label.font = "DejaVuSans-Bold";
    label.outlineColor = InterfacePalette::Rim;
    root.AddComponent<RewardAnimator>();
    auto& spawner = root.AddComponent<RewardSpawner>();
    spawner.image = &image;
    spawner.label = &label;
}

// A tile flying to the counter.
void BuildRewardItem(SceneObject& root) {
    WorldCanvas(root, {48, 48});
    auto& tile = root.AddComponent<Runtime::Image>();
    tile.picture = "Tile";
    tile.color = InterfacePalette::Grass;
}

}  // namespace

void ScoringTemplates::Register() {
    Runtime::ObjectTemplates::Register(
        ScoreText, std::make_shared<Runtime::ObjectTemplate>("Score Text", BuildScoreText));
    Runtime::ObjectTemplates::Register(
        RewardPopup, std::make_shared<Runtime::ObjectTemplate>("Reward Popup", BuildRewardPopup));
    Runtime::ObjectTemplates::Register(
        RewardItem, std::make_shared<Runtime::ObjectTemplate>("Reward Item", BuildRewardItem));
}

}  // namespace Content
