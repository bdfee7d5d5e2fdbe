#include "Templates/MenuTemplates.h"

#include <memory>
#include <string>

#include "Entities/UI/Backdrop.h"
#include "Entities/UI/ConfirmDialog.h"
#include "Entities/UI/LoadingView.h"
#include "Entities/UI/StartGameButton.h"
#include "Runtime/Localization/LocalizedText.h"
#include "Runtime/Rendering/RenderSettings.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/UI/AnimationClip.h"
#include "Runtime/UI/Animator.h"
#include "Runtime/UI/Button.h"
#include "Runtime/UI/Image.h"
#include "Runtime/UI/InterfaceRect.h"
#include "Runtime/UI/PointerTarget.h"
#include "Runtime/UI/Text.h"
#include "Templates/InterfacePalette.h"
#include "Templates/TemplateAuthoring.h"

namespace Content {
namespace {

using TemplateAuthoring::AddTemplate;
using TemplateAuthoring::FullRect;
using TemplateAuthoring::Rect;

using Runtime::SceneObject;
using Runtime::Vector2;
using namespace InterfacePalette;

// A text child whose string comes from the string tables; without a key the scene gives
// it its string.
Runtime::Text& Label(SceneObject& parent, const std::string& name, Vector2 size, Vector2 position,
                     float fontSize, const std::string& table = "", const std::string& key = "") {
    SceneObject& node = SceneObject::Create(name, &parent);
    Rect(node, size, position);
    auto& text = node.AddComponent<Runtime::Text>();
    text.fontSize = fontSize;
    if (key.empty()) return text;
    auto& localized = node.AddComponent<Runtime::LocalizedText>();
    localized.table = table;
    localized.key = key;
    return text;
}

// A rounded button with a label, tinted `color`.
Runtime::Button& RoundedButton(SceneObject& node, Vector2 size, Runtime::Color color,
                               Runtime::Color ink, const std::string& table,
                               const std::string& key) {
    Rect(node, size);
    auto& image = node.AddComponent<Runtime::Image>();
    image.picture = "Buttons/Rounded";
    image.type = Runtime::ImageType::Sliced;
    image.color = color;
    auto& button = node.AddComponent<Runtime::Button>();
    Runtime::Text& label = Label(node, "Label", size, {0, 0}, 30, table, key);
    label.font = "DejaVuSans-Bold";
    label.color = ink;
    return button;
}

// A pop on showing, a quick shrink and fade on hiding (then the dialog switches off).
void AnimateDialog(SceneObject& card, Entities::UI::ConfirmDialog& dialog) {
    auto& animator = card.AddComponent<Runtime::Animator>();
    // The menu's dialogs may stand over a paused game one day: they keep real time.
    animator.useUnscaledTime = true;
    auto pop = std::make_shared<Runtime::AnimationClip>();
    pop->Add(Runtime::AnimatedProperty::Scale,
             {{0, {0.85f, 0.85f, 1, 0}}, {0.12f, {1.04f, 1.04f, 1, 0}}, {0.2f, {1, 1, 1, 0}}});
    auto shrink = std::make_shared<Runtime::AnimationClip>();
    shrink->Add(Runtime::AnimatedProperty::Scale, {{0, {1, 1, 1, 0}}, {0.15f, {0.9f, 0.9f, 1, 0}}});
    animator.AddState("Hidden");
    animator.AddState("Show", 0.2f, "Shown").clip = pop;
    animator.AddState("Shown");
    Runtime::AnimatorState& hide = animator.AddState("Hide", 0.15f, "Hidden");
    hide.clip = shrink;
    hide.onFinished.Add([dialog = Runtime::Ref<Entities::UI::ConfirmDialog>(&dialog)] {
        if (dialog) dialog->Deactivate();
    });
    animator.AddTransition("", "Show", "Show");
    animator.AddTransition("", "Hide", "Hide");
    dialog.animator = &animator;
}

}  // namespace

void MenuTemplates::Register() {
    // A mode's card: its colour (set by the scene), an icon, the name and a line about it.
    AddTemplate(ModeButton, [](SceneObject& root) {
        Rect(root, {340, 260});
        auto& card = root.AddComponent<Runtime::Image>();
        card.picture = "Buttons/Rounded";
        card.type = Runtime::ImageType::Sliced;
        root.AddComponent<Runtime::Button>();
        root.AddComponent<Entities::UI::StartGameButton>();
        SceneObject& icon = SceneObject::Create("Icon", &root);
        Rect(icon, {84, 84}, {0, 70});
        icon.AddComponent<Runtime::Image>().color = Cream;
        Runtime::Text& name = Label(root, "Name", {320, 60}, {0, -10}, 46);
        name.font = "DejaVuSans-Bold";
        name.outlineColor = Rim;
        name.outlineWidth = 0.06f;
        Runtime::Text& description = Label(root, "Description", {290, 80}, {0, -78}, 21);
        description.color = Cream;
        description.outlineColor = Rim;
        description.outlineWidth = 0.1f;
    });

    // A cream button with dark ink; the scene sets its string key.
    AddTemplate(MenuButton, [](SceneObject& root) {
        RoundedButton(root, {240, 76}, Cream, Ink, "", "");
    });

    // The offer to continue a mode's saved game or start it again, over a backdrop that
    // dims the menu and closes the dialog when clicked.
    AddTemplate(ExistingGameDialog, [](SceneObject& root) {
        FullRect(root);
        SceneObject& backdropNode = SceneObject::Create("Backdrop", &root);
        FullRect(backdropNode);
        backdropNode.AddComponent<Runtime::Image>().color = {0.2f, 0.13f, 0.08f, 0.55f};
        auto& backdrop = backdropNode.AddComponent<Entities::UI::Backdrop>();

        SceneObject& card = SceneObject::Create("Card", &root);
        Rect(card, {700, 380});
        auto& panel = card.AddComponent<Runtime::Image>();
        panel.picture = "Panels/Panel";
        panel.type = Runtime::ImageType::Sliced;
        panel.color = {Cream.r, Cream.g, Cream.b, 1};
        // The card takes the pointer, so that a click beside a button does not close it.
        card.AddComponent<Runtime::PointerTarget>();
        Runtime::Text& title =
            Label(card, "Title", {640, 60}, {0, 125}, 42, "Dialogs", "ExistingGameTitle");
        title.font = "DejaVuSans-Bold";
        title.color = Ink;
        Label(card, "Message", {600, 110}, {0, 30}, 26, "Dialogs", "ExistingGameMessage").color =
            Ink;

        auto& dialog = root.AddComponent<Entities::UI::ConfirmDialog>();
        SceneObject& submit = SceneObject::Create("Continue", &card);
        dialog.submitButton =
            &RoundedButton(submit, {280, 84}, Grass, Cream, "Menu", "ContinueGame");
        submit.GetComponent<Runtime::InterfaceRect>()->anchoredPosition = {155, -110};
        SceneObject& cancel = SceneObject::Create("New Game", &card);
        dialog.cancelButton = &RoundedButton(cancel, {280, 84}, Roof, Cream, "Menu", "NewGame");
        cancel.GetComponent<Runtime::InterfaceRect>()->anchoredPosition = {-155, -110};
        SceneObject& close = SceneObject::Create("Close", &card);
        Rect(close, {56, 56}, {318, 158});
        auto& cross = close.AddComponent<Runtime::Image>();
        cross.picture = "Icons/Close";
        cross.color = Ink;
        dialog.closeButton = &close.AddComponent<Runtime::Button>();
        AnimateDialog(card, dialog);
        backdrop.onClick.Add([dialog = Runtime::Ref<Entities::UI::ConfirmDialog>(&dialog)] {
            if (dialog) dialog->onClose.Invoke();
        });
    });

    // A screen in the sky's colour over everything, with the percent loaded and a bar.
    AddTemplate(LoadingView, [](SceneObject& root) {
        FullRect(root);
        root.AddComponent<Runtime::Image>().color = Runtime::RenderSettings::FogColor();
        root.AddComponent<Runtime::PointerTarget>();
        Runtime::Text& label = Label(root, "Label", {600, 70}, {0, 30}, 44, "Loading", "Progress");
        label.font = "DejaVuSans-Bold";
        label.color = Ink;
        SceneObject& track = SceneObject::Create("Bar", &root);
        Rect(track, {480, 24}, {0, -30});
        auto& back = track.AddComponent<Runtime::Image>();
        back.picture = "Bars/Background";
        back.type = Runtime::ImageType::Sliced;
        back.color = Cream;
        SceneObject& fill = SceneObject::Create("Fill", &track);
        FullRect(fill);
        auto& bar = fill.AddComponent<Runtime::Image>();
        bar.picture = "Bars/Progress";
        bar.color = Grass;
        auto& view = root.AddComponent<Entities::UI::LoadingView>();
        view.label = &label;
        view.progressImage = &bar;
        // The localised format replaces the label's raw string with the percent filled in.
        label.Owner().GetComponent<Runtime::LocalizedText>()->onStringChanged.Add(
            [view = Runtime::Ref<Entities::UI::LoadingView>(&view)](const std::string& text) {
                if (view) view->SetFormat(text);
            });
    });
}

}  // namespace Content
