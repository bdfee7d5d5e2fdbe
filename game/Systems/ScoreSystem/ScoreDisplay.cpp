/*
 * Finds the label and starts its pop-up in OnStart, then rewrites its text from the score system
 * in Render.
 */
#include "Systems/ScoreSystem/ScoreDisplay.h"

#include "Runtime/Core/Errors.h"
#include "Runtime/Core/Log.h"
#include "Runtime/Core/TextForm.h"
#include "Runtime/Scene/SceneObject.h"
#include "Utils/Tween/Tween.h"

using Utils::Tween::Tween;

void ScoreDisplay::OnStart() {
    label = Owner().GetComponent<Runtime::Text>();
    if (!label) throw Runtime::EmptyReferenceError(ToString() + " has no text element to draw on");
    Runtime::SceneObject& node = label->Owner();
    // Zero is set at once, so the tween has a start to grow from.
    node.SetLocalScale(Runtime::Vector3(0.0f));
    Tween::Add(Tween::Scale(&node, Runtime::Vector3(1.0f), 0.5f));
}

void ScoreDisplay::Render() {
    if (!scoreSystem) throw Runtime::EmptyReferenceError(ToString() + " has no score system");
    // Without a label the redraw is skipped, whereas a missing score system throws.
    if (!label) return;
    Runtime::Log::Info("{0} {1}", *label, *scoreSystem);
    label->text = Runtime::Format("{0}", scoreSystem->Score());
}
