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

namespace Content {

namespace {

using Runtime::SceneObject;

// The points of a placement float up from the tile: a small canvas in the world, about 25
// pixels high over the middle of the board at the game's camera distance.
void BuildScoreText(SceneObject& root) {
    auto& canvas = root.AddComponent<Runtime::Canvas>();
    canvas.space = Runtime::CanvasSpace::World;
    canvas.worldUnitsPerUnit = 0.02f;
    canvas.sortingOrder = -1;  // under the screen's interface
    root.AddComponent<Runtime::InterfaceRect>().size = {240, 60};
    auto& text = root.AddComponent<Runtime::Text>();
    text.fontSize = 28;
    text.font = "DejaVuSans-Bold";
    text.outlineColor = {0.28f, 0.18f, 0.1f, 0.9f};  // a warm dark rim, readable on any tile
    root.AddComponent<ScoreAddedIndicator>();
}

void BuildRewardPopup(SceneObject& root) {
    auto& image = SceneObject::Create("Image", &root).AddComponent<Runtime::Image>();
    image.picture = "TileStack";
    SceneObject& labelNode = SceneObject::Create("Label", &root);
    labelNode.SetLocalPosition(Runtime::Vector3(0.4f, 0.4f, 0.0f));
    auto& label = labelNode.AddComponent<Runtime::Text>();
    label.fontSize = 24;
    root.AddComponent<RewardAnimator>();
    auto& spawner = root.AddComponent<RewardSpawner>();
    spawner.image = &image;
    spawner.label = &label;
}

void BuildRewardItem(SceneObject& root) { root.AddComponent<Runtime::Image>().picture = "Tile"; }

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
