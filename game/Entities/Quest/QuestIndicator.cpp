/*
 * Turns a quest's section and remaining tile count into a scene marker, using tweens to grow,
 * pulse and shrink it and animator triggers for the two endings. OnCreated ties CellsLeft to
 * UpdateCount, so later counts reach the label without another Show. Playing an ending leaves the
 * marker standing; Hide removes it.
 */
#include "Entities/Quest/QuestIndicator.h"

#include "Definitions/CellSection.h"
#include "Runtime/Core/TextForm.h"
#include "Runtime/Scene/SceneObject.h"
#include "Utils/Tween/Tween.h"

using Utils::Tween::Interpolation;
using Utils::Tween::Tween;

const std::string QuestIndicator::Complete = "Complete";
const std::string QuestIndicator::Fail = "Fail";

void QuestIndicator::OnCreated() {
    countChanges = CellsLeft.OnChange.Subscribe([this](std::int32_t count) { UpdateCount(count); });
}

// The subscribed lambda captures this, so it must not outlive the component.
void QuestIndicator::OnDestroyed() { CellsLeft.OnChange.Unsubscribe(countChanges); }

void QuestIndicator::Show(const QuestDescriptor& questDescriptor, const Runtime::Vector3& position,
                          float rotation) {
    // Without a section or an icon the authored picture and colour stay.
    if (const CellSection* section = questDescriptor.CellSection(); section && icon) {
        icon->picture = section->Icon();
        const glm::vec4& color = section->IconColor();
        icon->color = {color.r, color.g, color.b, color.a};
    }
    // Called directly, since a count that has not changed raises no event.
    UpdateCount(CellsLeft.Value());
    Runtime::SceneObject& marker = Owner();
    marker.SetPosition(position + offset);
    marker.SetLocalScale(Runtime::Vector3(0));
    marker.SetLocalEulerAngles(Runtime::Vector3(0, -rotation, 0));
    Tween::Add(
        Tween::Parallel(Tween::Scale(&marker, Runtime::Vector3(1), 0.6f, Interpolation::Swing)));
}

void QuestIndicator::UpdateCount(std::int32_t count) {
    Runtime::Text* text = label.Get();
    if (!text) return;
    text->text = Runtime::Format("{0}", count);
    Runtime::SceneObject& node = text->Owner();
    // 0.3 s up to 1.5, then 0.3 s back to 1.
    Tween::Add(
        Tween::Sequence(Tween::Scale(&node, Runtime::Vector3(1.5f), 0.3f, Interpolation::EaseIn),
                        Tween::Scale(&node, Runtime::Vector3(1), 0.3f, Interpolation::EaseOut)));
}

void QuestIndicator::Hide() {
    Runtime::Ref<Runtime::SceneObject> marker = &Owner();
    Tween::Add(
        Tween::Sequence(Tween::Scale(marker, Runtime::Vector3(0), 0.3f, Interpolation::EaseIn),
                        Tween::ImmediateAction([marker] {
                            if (marker) Runtime::SceneObject::Destroy(marker.Get());
                        })));
}

void QuestIndicator::PlayCompletedAnimation() { SetTrigger(Complete); }

void QuestIndicator::PlayFailedAnimation() { SetTrigger(Fail); }

void QuestIndicator::SetTrigger(const std::string& trigger) {
    if (Runtime::Animator* marker = animator.Get()) marker->SetTrigger(trigger);
}
