#include "Templates/GameTemplates.h"

#include <memory>

#include "Entities/PreviewCell/PlacementIndicator.h"
#include "Entities/PreviewCell/PreviewCellBehaviour.h"
#include "Entities/UI/ButtonClickSound.h"
#include "Entities/UI/TimeoutView.h"
#include "Models/TileModels.h"
#include "Runtime/Rendering/ParticleEffect.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/UI/Button.h"
#include "Runtime/UI/Image.h"
#include "Runtime/UI/InterfaceRect.h"
#include "Runtime/UI/Text.h"
#include "Sounds/SoundEffects.h"
#include "Templates/InterfacePalette.h"
#include "Templates/TemplateAuthoring.h"

namespace Content {
namespace {

using TemplateAuthoring::AddTemplate;
using TemplateAuthoring::Rect;

using Runtime::SceneObject;
using namespace InterfacePalette;

Runtime::Text& Label(SceneObject& parent, const std::string& name, float fontSize,
                     std::string shown) {
    SceneObject& node = SceneObject::Create(name, &parent);
    Rect(node, {160, 64}).anchoredPosition = {20, 0};
    auto& text = node.AddComponent<Runtime::Text>();
    text.fontSize = fontSize;
    text.text = std::move(shown);
    return text;
}

// A count on a cream card with a tile icon before it (the Classic stock, the Creative
// placements left); the card reads over the sky and the board alike.
void CountCard(SceneObject& root) {
    Rect(root, {200, 80});
    auto& card = root.AddComponent<Runtime::Image>();
    card.picture = "Panels/Panel";
    card.type = Runtime::ImageType::Sliced;
    card.color = Cream;
    SceneObject& icon = SceneObject::Create("Icon", &root);
    Rect(icon, {56, 56}).anchoredPosition = {-56, 0};
    auto& tile = icon.AddComponent<Runtime::Image>();
    tile.picture = "Icons/Tile";
    tile.color = Grass;
    Runtime::Text& count = Label(root, "Count", 44, "0");
    count.color = Ink;
    count.font = "DejaVuSans-Bold";
}

}  // namespace

void GameTemplates::Register() {
    // A puff of pale dust where a tile lands: it bursts out low around the tile's rim (the
    // score text rises over its middle), hangs a moment and settles within a second.
    AddTemplate(PlacementDust, [](SceneObject& root) {
        auto& dust = root.AddComponent<Runtime::ParticleEffect>();
        dust.count = 32;
        dust.lifetime = 0.8f;
        dust.speed = 2.6f;
        dust.spread = 80;
        dust.drag = 4;
        dust.gravity = 1.2f;
        dust.startSize = 0.16f;
        dust.endSize = 0.05f;
        dust.startColor = {1.0f, 0.97f, 0.9f, 0.95f};
        dust.endColor = {0.98f, 0.94f, 0.84f, 0};
    });

    // The controller that a preview tile carries: press, tap, hold; and the ring that
    // marks the tile as not yet placed.
    AddTemplate(PreviewController, [](SceneObject& root) {
        root.AddComponent<PreviewCellBehaviour>();
        Models::TileModels::DressPreviewRing(SceneObject::Create("Ring", &root));
    });

    AddTemplate(CellsCounter, CountCard);
    AddTemplate(CellsLeftLabel, CountCard);

    // A round clock: the mask fills by the time left and changes colour as it runs out;
    // the hand turns once over the whole game.
    AddTemplate(TimeoutView, [](SceneObject& root) {
        Rect(root, {132, 132});
        // A cream face under the mask, so that the time used shows as an empty sector.
        auto& face = root.AddComponent<Runtime::Image>();
        face.picture = "Buttons/Circle";
        face.color = Cream;
        SceneObject& maskNode = SceneObject::Create("Mask", &root);
        Rect(maskNode, {112, 112});
        auto& mask = maskNode.AddComponent<Runtime::Image>();
        mask.picture = "Icons/Clock";
        // The hand turns about the clock's centre: its pivot is its foot.
        SceneObject& arrow = SceneObject::Create("Arrow", &root);
        Rect(arrow, {9, 54}).pivot = {0.5f, 0.08f};
        auto& hand = arrow.AddComponent<Runtime::Image>();
        hand.picture = "Icons/Clock Hand";
        hand.color = Ink;
        auto& view = root.AddComponent<Entities::UI::TimeoutView>();
        view.mask = &mask;
        view.arrow = &arrow;
        view.tiers = {{0.0f, {0.36f, 0.72f, 0.36f, 1}},
                      {0.5f, {0.94f, 0.68f, 0.31f, 1}},
                      {0.8f, {0.85f, 0.33f, 0.31f, 1}}};
    });

    AddTemplate(SkipCellButton, [](SceneObject& root) {
        Rect(root, {96, 96});
        root.AddComponent<Runtime::Image>().picture = "Icons/Skip";
        root.AddComponent<Runtime::Button>();
        root.AddComponent<Entities::UI::ButtonClickSound>().clip =
            Sounds::SoundEffects::ButtonClick();
    });
}

}  // namespace Content
