#include "Templates/QuestTemplates.h"

#include <memory>

#include "Entities/Quest/QuestIndicator.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/UI/AnimationClip.h"
#include "Runtime/UI/Animator.h"
#include "Runtime/UI/Canvas.h"
#include "Runtime/UI/Image.h"
#include "Runtime/UI/InterfaceRect.h"
#include "Runtime/UI/Text.h"
#include "Templates/InterfacePalette.h"

namespace Content {
namespace {

using Runtime::AnimatedProperty;
using Runtime::AnimationClip;
using Runtime::SceneObject;
using Runtime::Vector4;

constexpr Vector4 Hidden{0, 0, 0, 0};
constexpr Vector4 Opaque{1, 0, 0, 0};
constexpr Vector4 Home{0, 0, 0, 0};  // the card's own place
constexpr Vector4 Green{0.3f, 0.68f, 0.32f, 1};
constexpr Vector4 Red{0.8f, 0.26f, 0.22f, 1};
constexpr Vector4 Grey{0.6f, 0.6f, 0.58f, 1};
constexpr Vector4 PaleGrey{0.84f, 0.83f, 0.8f, 0.94f};

// The card's parts, as the clips name them below the marker.
constexpr const char* Card = "Card";
constexpr const char* Icon = "Card/Icon";
constexpr const char* Count = "Card/Count";
constexpr const char* Check = "Card/Check";
constexpr const char* Cross = "Card/Cross";

constexpr float CompleteLength = 1.4f;
constexpr float FailLength = 1.5f;

Vector4 Size(float scale) { return {scale, scale, scale, 0}; }

// The card and its icon fade out between `from` and `to` seconds.
void FadeCard(AnimationClip& clip, float from, float to) {
    for (const char* part : {Card, Icon})
        clip.Add(AnimatedProperty::Alpha, {{from, Opaque}, {to, Hidden}}, part);
}

// A symbol in `color` that appears over the number at once and fades with the card.
void ShowSymbol(AnimationClip& clip, const char* symbol, Vector4 color, float from, float to) {
    const Vector4 clear{color.x, color.y, color.z, 0};
    clip.Add(AnimatedProperty::Color, {{0, clear}, {0.2f, color}, {from, color}, {to, clear}},
             symbol);
    clip.Add(AnimatedProperty::Alpha, {{0, Opaque}, {0.15f, Hidden}}, Count);
}

// Completed: the number gives way to a green check mark, then the card swells and fades.
std::shared_ptr<AnimationClip> CompleteClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->Add(AnimatedProperty::Scale,
              {{0, Size(1)},
               {0.2f, Size(1.3f)},
               {0.35f, Size(1.15f)},
               {1.0f, Size(1.2f)},
               {CompleteLength, Size(1.7f)}},
              Card);
    clip->Add(AnimatedProperty::Scale, {{0, Size(0.4f)}, {0.25f, Size(1.2f)}, {0.4f, Size(1)}},
              Check);
    ShowSymbol(*clip, Check, Green, 1.0f, CompleteLength);
    FadeCard(*clip, 1.0f, CompleteLength);
    return clip;
}

// Failed: the card shakes and turns grey with a red cross over the number, then sinks and
// fades.
std::shared_ptr<AnimationClip> FailClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->Add(AnimatedProperty::Position,
              {{0, Home},
               {0.06f, {-10, 0, 0, 0}},
               {0.14f, {10, 0, 0, 0}},
               {0.22f, {-8, 0, 0, 0}},
               {0.3f, {8, 0, 0, 0}},
               {0.38f, {-4, 0, 0, 0}},
               {0.46f, Home},
               {FailLength, {0, -20, 0, 0}}},
              Card);
    const Runtime::Color cream = InterfacePalette::Cream;
    clip->Add(AnimatedProperty::Color,
              {{0, {cream.r, cream.g, cream.b, cream.a}}, {0.4f, PaleGrey}}, Card);
    clip->Add(AnimatedProperty::Color, {{0, Grey}}, Icon);
    ShowSymbol(*clip, Cross, Red, 1.1f, FailLength);
    FadeCard(*clip, 1.1f, FailLength);
    return clip;
}

SceneObject& Part(const char* name, SceneObject& parent, Runtime::Vector2 size,
                  Runtime::Vector2 at) {
    SceneObject& node = SceneObject::Create(name, &parent);
    auto& rect = node.AddComponent<Runtime::InterfaceRect>();
    rect.size = size;
    rect.anchoredPosition = at;
    return node;
}

// A symbol over the number that its animation shows; hidden until then.
void Symbol(const char* name, const char* picture, SceneObject& card) {
    auto& image = Part(name, card, {44, 44}, {24, 8}).AddComponent<Runtime::Image>();
    image.picture = picture;
    image.color = {1, 1, 1, 0};
}

// The marker: a card on a small canvas in the world (one unit is 0.012 world units, so the
// card is one and a half tiles wide), the section's icon on the left, the count on the right.
void BuildQuestIndicator(SceneObject& root) {
    auto& canvas = root.AddComponent<Runtime::Canvas>();
    canvas.space = Runtime::CanvasSpace::World;
    canvas.worldUnitsPerUnit = 0.012f;
    canvas.sortingOrder = -1;  // with the floating texts, under the screen's interface
    auto& rect = root.AddComponent<Runtime::InterfaceRect>();
    rect.size = {120, 84};
    rect.pivot = {0.5f, 0};  // the card's point stands on the marker's place

    SceneObject& card = Part(Card, root, {120, 84}, {0, 0});
    auto& cardImage = card.AddComponent<Runtime::Image>();
    cardImage.picture = "Markers/Quest";
    cardImage.color = InterfacePalette::Cream;

    auto& icon = Part("Icon", card, {44, 44}, {-26, 8}).AddComponent<Runtime::Image>();
    SceneObject& countNode = Part("Count", card, {56, 56}, {24, 8});
    auto& count = countNode.AddComponent<Runtime::Text>();
    count.font = "DejaVuSans-Bold";
    count.fontSize = 40;
    count.color = InterfacePalette::Ink;
    count.wrap = false;
    Symbol("Check", "Icons/Check", card);
    Symbol("Cross", "Icons/Close", card);

    auto& indicator = root.AddComponent<QuestIndicator>();
    indicator.icon = &icon;
    indicator.label = &count;

    // Both endings leave the board: once faded, the marker shrinks away and is destroyed.
    auto& animator = root.AddComponent<Runtime::Animator>();
    animator.AddState("Shown");
    const auto hide = [shown = Runtime::Ref<QuestIndicator>(&indicator)] {
        if (shown) shown->Hide();
    };
    auto& complete = animator.AddState(QuestIndicator::Complete, CompleteLength);
    complete.clip = CompleteClip();
    complete.onFinished.Add(hide);
    auto& fail = animator.AddState(QuestIndicator::Fail, FailLength);
    fail.clip = FailClip();
    fail.onFinished.Add(hide);
    animator.AddTransition("Shown", QuestIndicator::Complete, QuestIndicator::Complete);
    animator.AddTransition("Shown", QuestIndicator::Fail, QuestIndicator::Fail);
    indicator.animator = &animator;
}

}  // namespace

void QuestTemplates::Register() {
    Runtime::ObjectTemplates::Register(QuestIndicator, std::make_shared<Runtime::ObjectTemplate>(
                                                           "Quest Indicator", BuildQuestIndicator));
}

}  // namespace Content
