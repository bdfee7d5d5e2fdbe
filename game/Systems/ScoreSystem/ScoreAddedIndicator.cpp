/*
 * Builds the life of one floating score text as a single tween: the first step moves the object
 * and fades its text in parallel, the second destroys the object. OnCreated settles which text
 * element is used, and Animate copies it and the colours into the tween, so later changes to those
 * fields do not reach a running animation.
 */
#include "Systems/ScoreSystem/ScoreAddedIndicator.h"

#include <algorithm>

#include "Runtime/Scene/SceneObject.h"
#include "Utils/Tween/Tween.h"

using Utils::Tween::Tween;

void ScoreAddedIndicator::OnCreated() {
    if (!textElement) textElement = Owner().GetComponent<Runtime::Text>();
}

void ScoreAddedIndicator::Animate() {
    Runtime::Ref<Runtime::SceneObject> node = &Owner();
    const Runtime::Vector3 target =
        Owner().Position() + Runtime::Vector3(0.0f, heightMultiplier, 0.0f);
    Runtime::Ref<Runtime::Text> text = textElement;
    const Runtime::Color from = startColor;
    const Runtime::Color to = endColor;
    // The rim round the letters fades with them, so that no dark ghost of the text is left.
    const float rim = text ? text->outlineColor.a : 0;
    Tween::Add(Tween::Sequence(
        Tween::Parallel(Tween::Move(node, target, moveDuration),
                        Tween::Action(fadeDuration,
                                      [text, from, to, rim](float progress) {
                                          // Tested at every step, because the reference may be
                                          // empty while the tween is still running.
                                          if (!text) return;
                                          const float t = std::clamp(progress, 0.0f, 1.0f);
                                          text->color = {from.r + (to.r - from.r) * t,
                                                         from.g + (to.g - from.g) * t,
                                                         from.b + (to.b - from.b) * t,
                                                         from.a + (to.a - from.a) * t};
                                          // Scales the rim's starting alpha by the text's current
                                          // one: a rim of 0.8 with the text at 0.5 gives 0.4.
                                          text->outlineColor.a = rim * text->color.a;
                                      })),
        Tween::ImmediateAction([node] {
            if (node) Runtime::SceneObject::Destroy(node.Get());
        })));
}
