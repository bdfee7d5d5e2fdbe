/*
 * Builds tweens and hands them to the manager. Each builder ends in a single make_shared call,
 * either directly or through a fuller overload that takes the defaults filled in by the shorter
 * one. The tweens come back as shared pointers to their concrete type, so a caller can still use
 * that type's own methods before passing them to a composite or to Add. Building and starting are
 * separate steps, which matters for values read while building: some tweens read the node at once,
 * others at their first update.
 */
#include "Utils/Tween/Tween.h"

#include "Utils/Tween/TweenManager.h"

namespace Utils::Tween {

std::shared_ptr<ScaleTween> Tween::Scale(Node transform, float scaleTo, float duration) {
    // Spreads the one factor over all three axes; the easing comes from the default argument of
    // the Vector3 overload.
    return Scale(transform, Vector3(scaleTo), duration);
}

std::shared_ptr<ScaleTween> Tween::Scale(Node transform, const Vector3& to, float duration,
                                         InterpolationFunc interpolationFunc) {
    return std::make_shared<ScaleTween>(transform, to, duration, std::move(interpolationFunc));
}

// The variadic template in the header gathers its arguments into a vector and ends up here; null
// entries are dropped by the SequenceTween constructor.
std::shared_ptr<SequenceTween> Tween::Sequence(std::vector<TweenPtr> tweens) {
    return std::make_shared<SequenceTween>(std::move(tweens));
}

std::shared_ptr<ParallelTween> Tween::Parallel(std::vector<TweenPtr> tweens) {
    return std::make_shared<ParallelTween>(std::move(tweens));
}

std::shared_ptr<RotateTween> Tween::Rotate(Node transform, float to, float duration,
                                           InterpolationFunc interpolation) {
    return Rotate(transform, to, duration, false, std::move(interpolation));
}

std::shared_ptr<RotateTween> Tween::Rotate(Node transform, float to, float duration, bool unclamped,
                                           InterpolationFunc interpolation) {
    // The x and y targets are read when the tween is built, but its start angles at its first
    // update. If the node tilts in between, for example through an earlier member of a sequence,
    // the tween turns x and y back to the values read here. With angles (10, 20, 30) and `to` 90
    // the target is (10, 20, 90). An empty node gives 0 for x and y.
    const Vector3 now = transform ? transform->EulerAngles() : Vector3(0);
    return Rotate(transform, Vector3(now.x, now.y, to), duration, unclamped,
                  std::move(interpolation));
}

std::shared_ptr<RotateTween> Tween::Rotate(Node transform, const Vector3& to, float duration,
                                           InterpolationFunc interpolation) {
    return Rotate(transform, to, duration, false, std::move(interpolation));
}

std::shared_ptr<RotateTween> Tween::Rotate(Node transform, const Vector3& to, float duration,
                                           bool unclamped, InterpolationFunc interpolation) {
    // The constructor takes the easing before the unclamped flag, the reverse of this builder's
    // order.
    return std::make_shared<RotateTween>(transform, to, duration, std::move(interpolation),
                                         unclamped);
}

std::shared_ptr<ActionTween> Tween::Action(ProgressAction action) {
    // Zero duration goes through the timed overload, so both forms share one tween type.
    return Action(0, std::move(action));
}

std::shared_ptr<ActionTween> Tween::Action(float duration, ProgressAction action) {
    return Action(duration, Interpolation::Linear, std::move(action));
}

std::shared_ptr<ActionTween> Tween::Action(float duration, InterpolationFunc interpolation,
                                           ProgressAction action) {
    return std::make_shared<ActionTween>(duration, std::move(interpolation), std::move(action));
}

std::shared_ptr<Actions::ImmediateActionTween> Tween::ImmediateAction(
    std::function<void()> immediateAction) {
    return std::make_shared<Actions::ImmediateActionTween>(std::move(immediateAction));
}

std::shared_ptr<DelayedTween> Tween::Delayed(float duration, TweenPtr tween) {
    return std::make_shared<DelayedTween>(duration, std::move(tween));
}

std::shared_ptr<MoveTween> Tween::Move(Node transform, const Vector3& to, float duration,
                                       InterpolationFunc interpolationFunc) {
    return std::make_shared<MoveTween>(transform, to, duration, std::move(interpolationFunc));
}

std::shared_ptr<MoveTween> Tween::Move(Node transform, const Vector2& to, float duration,
                                       InterpolationFunc interpolationFunc) {
    // The z of 0 is a real destination, not "leave z alone": a node at world z 5 also travels to z
    // 0. Use the Vector3 overload to keep a depth.
    return Move(transform, Vector3(to.x, to.y, 0), duration, std::move(interpolationFunc));
}

std::shared_ptr<MoveTween> Tween::Move(Node transform, Node target, float duration,
                                       InterpolationFunc interpolationFunc) {
    // Passes the node itself and not its position, which is what lets the tween follow it on each
    // update.
    return std::make_shared<MoveTween>(transform, target, duration, std::move(interpolationFunc));
}

std::shared_ptr<MoveLocalTween> Tween::MoveLocal(Node transform, const Vector2& to, float duration,
                                                 InterpolationFunc interpolationFunc) {
    // As with the 2-vector Move, z is driven to 0, here relative to the parent.
    return std::make_shared<MoveLocalTween>(transform, Vector3(to.x, to.y, 0), duration,
                                            std::move(interpolationFunc));
}

std::shared_ptr<WhileTween> Tween::While(Predicate predicate, TweenPtr tween) {
    return std::make_shared<WhileTween>(std::move(predicate), std::move(tween));
}

// Inside this class the plain name FadeInTween means the builder method, so the tween type needs
// its full namespace path. The same holds for the two other fades.
std::shared_ptr<Utils::Tween::FadeInTween> Tween::FadeInTween(Node sceneObject, float duration) {
    return std::make_shared<Utils::Tween::FadeInTween>(sceneObject, duration);
}

std::shared_ptr<Utils::Tween::FadeInTween> Tween::FadeInTween(Node sceneObject, const Color& color,
                                                              float duration) {
    return std::make_shared<Utils::Tween::FadeInTween>(sceneObject, color, duration);
}

std::shared_ptr<Utils::Tween::FadeInTween> Tween::FadeInTween(Node sceneObject, const Color& color,
                                                              float startAlpha, float endAlpha,
                                                              float duration) {
    return std::make_shared<Utils::Tween::FadeInTween>(sceneObject, color, startAlpha, endAlpha,
                                                       duration);
}

std::shared_ptr<Utils::Tween::FadeOutTween> Tween::FadeOutTween(Node sceneObject, float duration) {
    return std::make_shared<Utils::Tween::FadeOutTween>(sceneObject, duration);
}

std::shared_ptr<Utils::Tween::FadeOutTween> Tween::FadeOutTween(Node sceneObject,
                                                                const Color& color,
                                                                float duration) {
    return std::make_shared<Utils::Tween::FadeOutTween>(sceneObject, color, duration);
}

std::shared_ptr<Utils::Tween::FadeOutTween> Tween::FadeOutTween(Node sceneObject,
                                                                const Color& color, float endAlpha,
                                                                float duration) {
    // The end alpha comes before the duration. Both are floats, so swapping them compiles without
    // complaint.
    return std::make_shared<Utils::Tween::FadeOutTween>(sceneObject, color, endAlpha, duration);
}

std::shared_ptr<Utils::Tween::FadeToTween> Tween::FadeToTween(Node sceneObject, const Color& color,
                                                              float duration) {
    // The start colour is read from the element during this call, not when the tween begins to
    // run. Placed in a sequence after another fade of the same object, it would still start from
    // the colour the object had when the sequence was built; pass a start colour explicitly in
    // that case.
    return std::make_shared<Utils::Tween::FadeToTween>(sceneObject, color, duration);
}

std::shared_ptr<Utils::Tween::FadeToTween> Tween::FadeToTween(Node sceneObject,
                                                              const Color& startColor,
                                                              const Color& endColor,
                                                              float duration) {
    return std::make_shared<Utils::Tween::FadeToTween>(sceneObject, startColor, endColor, duration);
}

// Moves the caller's pointer on to the shared manager. A caller that wants to watch or reset the
// tween later must keep its own copy of the pointer.
void Tween::Add(TweenPtr tween) { TweenManager::Instance().Add(std::move(tween)); }

}  // namespace Utils::Tween
