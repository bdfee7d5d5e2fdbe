/*
 * Builds the interface nodes of the pause button, the pause panel and the game-over panel.
 * Register passes one builder per resource path to AddTemplate, and a builder fills the root node
 * it is given with components and child nodes. Both panels begin with PanelFrame, which supplies
 * the card that captions and buttons go on and the animator that moves that card. The builder then
 * adds the panel's own component and connects it to the buttons, labels and animator.
 */
#include "Templates/PanelTemplates.h"

#include <memory>
#include <string>

#include "Entities/UI/ButtonClickSound.h"
#include "Entities/UI/GameOverPanel.h"
#include "Entities/UI/PausePanel.h"
#include "Runtime/Localization/LocalizedText.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/UI/AnimationClip.h"
#include "Runtime/UI/Animator.h"
#include "Runtime/UI/Button.h"
#include "Runtime/UI/Image.h"
#include "Runtime/UI/InterfaceRect.h"
#include "Runtime/UI/PointerTarget.h"
#include "Runtime/UI/Text.h"
#include "Sounds/SoundEffects.h"
#include "Templates/InterfacePalette.h"
#include "Templates/TemplateAuthoring.h"

namespace Content {
namespace {

using TemplateAuthoring::AddTemplate;
using TemplateAuthoring::Rect;

using Runtime::SceneObject;
using Runtime::Vector2;
using namespace InterfacePalette;

// The veil over the board behind a panel.
constexpr Runtime::Color Veil{0.12f, 0.09f, 0.06f, 0.45f};
// The card itself hides the board behind it.
constexpr Runtime::Color Card{Cream.r, Cream.g, Cream.b, 1};

// A text of the string tables on its own node.
Runtime::Text& Caption(SceneObject& parent, const std::string& name, Vector2 size, Vector2 position,
                       float fontSize, const std::string& table, const std::string& key) {
    SceneObject& node = SceneObject::Create(name, &parent);
    Rect(node, size, position);
    auto& text = node.AddComponent<Runtime::Text>();
    text.fontSize = fontSize;
    text.color = Ink;
    text.font = "DejaVuSans-Bold";
    // Only a caption with a key gets a LocalizedText; otherwise the text is left to whoever holds
    // the returned reference.
    if (!key.empty()) {
        auto& localized = node.AddComponent<Runtime::LocalizedText>();
        localized.table = table;
        localized.key = key;
    }
    return text;
}

// Every button of the panels clicks as it is pressed.
void Clicks(SceneObject& button) {
    button.AddComponent<Entities::UI::ButtonClickSound>().clip =
        Sounds::SoundEffects::ButtonClick();
}

// A rounded button in `color` with a light label of the string tables.
Runtime::Button& LabelButton(SceneObject& parent, const std::string& name, Vector2 size,
                             Vector2 position, Runtime::Color color, const std::string& table,
                             const std::string& key) {
    SceneObject& node = SceneObject::Create(name, &parent);
    Rect(node, size, position);
    auto& image = node.AddComponent<Runtime::Image>();
    image.picture = "Buttons/Rounded";
    image.type = Runtime::ImageType::Sliced;
    image.color = color;
    auto& button = node.AddComponent<Runtime::Button>();
    Clicks(node);
    // The label has the button's own size and no offset. Caption has already coloured it Ink, so
    // the light colour and the rim must be set after this call.
    Runtime::Text& label = Caption(node, "Label", size, {0, 0}, 34, table, key);
    label.color = Cream;
    label.outlineColor = Rim;
    label.outlineWidth = 0.06f;
    return button;
}

// A panel's root: the whole screen under a veil that keeps the pointer off the board, and
// the cream card in the middle, which pops in as its animator's "Show" plays and shrinks
// away on "Hide" (the hiding state's end is the panel's to wire). Switched off until shown.
struct Panel {
    SceneObject& card;
    Runtime::Animator& animator;
    Runtime::AnimatorState& hiding;
};

// The root's rectangle, image and pointer target are added here, so a builder calls this first and
// adds only its own parts. The result holds references to the card and its animator, not copies.
Panel PanelFrame(SceneObject& root, Vector2 cardSize) {
    TemplateAuthoring::FullRect(root);
    root.AddComponent<Runtime::Image>().color = Veil;
    root.AddComponent<Runtime::PointerTarget>();

    SceneObject& card = SceneObject::Create("Card", &root);
    Rect(card, cardSize);
    auto& image = card.AddComponent<Runtime::Image>();
    image.picture = "Panels/Panel";
    image.type = Runtime::ImageType::Sliced;
    image.color = Card;

    auto show = std::make_shared<Runtime::AnimationClip>();
    // With ShowTime at 0.3 the card grows from 0.6 to 1.06 of its size by 0.21 s, then settles at
    // 1 by 0.3 s. The hide clip starts from that same scale of 1, so a fully shown card does not
    // jump.
    show->Add(Runtime::AnimatedProperty::Scale,
              {{0, {0.6f, 0.6f, 1, 0}},
               {PanelTemplates::ShowTime * 0.7f, {1.06f, 1.06f, 1, 0}},
               {PanelTemplates::ShowTime, {1, 1, 1, 0}}});
    auto hide = std::make_shared<Runtime::AnimationClip>();
    hide->Add(Runtime::AnimatedProperty::Scale,
              {{0, {1, 1, 1, 0}}, {PanelTemplates::HideTime, {0.6f, 0.6f, 1, 0}}});
    auto& animator = card.AddComponent<Runtime::Animator>();
    // A paused game stops game time; the panels move in real time.
    animator.useUnscaledTime = true;
    animator.AddState("Idle");
    animator.AddState("Showing", PanelTemplates::ShowTime, "Shown").clip = show;
    animator.AddState("Shown");
    Runtime::AnimatorState& hiding = animator.AddState("Hiding", PanelTemplates::HideTime);
    hiding.clip = hide;
    // The trigger names are plain strings that must match at the place that fires them, as
    // BuildPausePanel does with "Show".
    animator.AddTransition("", "Show", "Showing");
    animator.AddTransition("", "Hide", "Hiding");
    // The builders go on adding captions, buttons and the panel component after this, to a root
    // that is already switched off.
    root.SetActive(false);
    return {card, animator, hiding};
}

// Unlike LabelButton, which makes a child node, this puts the rectangle, image, button and click
// sound on the template's root. The icon is a child half as wide as the face, 44 units to 88.
void BuildPauseButton(SceneObject& root) {
    Rect(root, {88, 88});
    auto& face = root.AddComponent<Runtime::Image>();
    face.picture = "Buttons/Circle";
    face.color = Cream;
    root.AddComponent<Runtime::Button>();
    Clicks(root);
    SceneObject& icon = SceneObject::Create("Icon", &root);
    Rect(icon, {44, 44});
    auto& bars = icon.AddComponent<Runtime::Image>();
    bars.picture = "Icons/Pause";
    bars.color = Ink;
}

void BuildPausePanel(SceneObject& root) {
    Panel frame = PanelFrame(root, {520, 380});
    Caption(frame.card, "Title", {440, 80}, {0, 120}, 52, "Pause", "Title");
    auto& panel = root.AddComponent<Entities::UI::PausePanel>();
    // The two buttons stand 115 units apart and are 86 high, which leaves a gap of 29 between
    // them.
    panel.resumeButton =
        &LabelButton(frame.card, "Resume", {340, 86}, {0, 10}, Grass, "Pause", "Resume");
    panel.exitButton =
        &LabelButton(frame.card, "Exit", {340, 86}, {0, -105}, Roof, "Pause", "ExitToMenu");
    // The callback holds a Ref and tests it before use, so a call after the animator is gone does
    // nothing.
    panel.onShow.Add([animator = Runtime::Ref<Runtime::Animator>(&frame.animator)] {
        if (animator) animator->SetTrigger("Show");
    });
}

// Laid out in two columns at x = -135 and 135, so 270 apart: texts 260 wide leave 10 units between
// the columns, and buttons 250 wide leave 20.
void BuildGameOverPanel(SceneObject& root) {
    Panel frame = PanelFrame(root, {600, 500});
    SceneObject& card = frame.card;
    Caption(card, "Title", {520, 80}, {0, 180}, 56, "GameOver", "Title");
    Caption(card, "Score Caption", {260, 44}, {-135, 100}, 28, "GameOver", "Score");
    Caption(card, "Tiles Caption", {260, 44}, {135, 100}, 28, "GameOver", "TilesPlaced");
    auto& panel = root.AddComponent<Entities::UI::GameOverPanel>();
    // The two figures have no entry in the string tables; the panel reaches their texts through
    // these pointers.
    panel.scoreLabel = &Caption(card, "Score", {260, 90}, {-135, 35}, 68, "", "");
    panel.cellsCountLabel = &Caption(card, "Tiles Placed", {260, 90}, {135, 35}, 68, "", "");
    panel.restartButton =
        &LabelButton(card, "Restart", {250, 86}, {-135, -150}, Grass, "GameOver", "PlayAgain");
    panel.exitButton = &LabelButton(card, "Menu", {250, 86}, {135, -150}, Roof, "GameOver", "Menu");
    // This panel gets the animator itself, where BuildPausePanel adds a callback to onShow
    // instead.
    panel.animator = &frame.animator;
    // Deactivation waits for the end of the Hiding state, HideTime (0.2 s) after it starts; done
    // at once, it would cut off the shrinking card.
    frame.hiding.onFinished.Add([self = Runtime::Ref<Entities::UI::GameOverPanel>(&panel)] {
        if (self) self->Deactivate();
    });
}

}  // namespace

// Must run before a template is looked up by one of these paths.
void PanelTemplates::Register() {
    AddTemplate(PauseButton, BuildPauseButton);
    AddTemplate(PausePanel, BuildPausePanel);
    AddTemplate(GameOverPanel, BuildGameOverPanel);
}

}  // namespace Content
