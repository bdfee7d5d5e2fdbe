// The builders of the tween library: each operation makes a tween and returns it without
// starting it; Tween::Add hands it to the TweenManager, which runs it from the next frame.
//
//   using namespace Utils::Tween;
//   Tween::Add(Tween::Sequence(Tween::Move(&tile, slotPosition, 0.3f, Interpolation::EaseOut),
//                              Tween::Rotate(&tile, 60.0f, 0.2f),
//                              Tween::ImmediateAction([this] { OnArrived(); })));
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "Runtime/Core/Math.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/SceneObject.h"
#include "Utils/Tween/ActionTween.h"
#include "Utils/Tween/Actions/ImmediateActionTween.h"
#include "Utils/Tween/DelayedTween.h"
#include "Utils/Tween/FadeInTween.h"
#include "Utils/Tween/FadeOutTween.h"
#include "Utils/Tween/FadeToTween.h"
#include "Utils/Tween/ITween.h"
#include "Utils/Tween/Interpolation.h"
#include "Utils/Tween/MoveLocalTween.h"
#include "Utils/Tween/MoveTween.h"
#include "Utils/Tween/ParallelTween.h"
#include "Utils/Tween/RotateTween.h"
#include "Utils/Tween/ScaleTween.h"
#include "Utils/Tween/SequenceTween.h"
#include "Utils/Tween/WhileTween.h"

namespace Utils::Tween {

class Tween {
public:
    using Node = Runtime::Ref<Runtime::SceneObject>;
    using Vector2 = Runtime::Vector2;
    using Vector3 = Runtime::Vector3;
    using Color = Runtime::Color;

    // Scale to (scaleTo, scaleTo, scaleTo), linearly.
    static std::shared_ptr<ScaleTween> Scale(Node transform, float scaleTo, float duration);
    static std::shared_ptr<ScaleTween> Scale(
        Node transform, const Vector3& to, float duration,
        InterpolationFunc interpolationFunc = Interpolation::Linear);

    // The members one after another, in the given order.
    static std::shared_ptr<SequenceTween> Sequence(std::vector<TweenPtr> tweens);
    template <typename... Tweens>
    requires(std::is_convertible_v<Tweens, TweenPtr>&&...) static std::shared_ptr<
        SequenceTween> Sequence(Tweens&&... tweens) {
        return Sequence(std::vector<TweenPtr>{TweenPtr(std::forward<Tweens>(tweens))...});
    }
    // The members together.
    static std::shared_ptr<ParallelTween> Parallel(std::vector<TweenPtr> tweens);
    template <typename... Tweens>
    requires(std::is_convertible_v<Tweens, TweenPtr>&&...) static std::shared_ptr<
        ParallelTween> Parallel(Tweens&&... tweens) {
        return Parallel(std::vector<TweenPtr>{TweenPtr(std::forward<Tweens>(tweens))...});
    }

    // Turns about z to `to` degrees; x and y stay at the node's angles read now.
    static std::shared_ptr<RotateTween> Rotate(
        Node transform, float to, float duration,
        InterpolationFunc interpolation = Interpolation::Linear);
    static std::shared_ptr<RotateTween> Rotate(Node transform, float to, float duration,
                                               bool unclamped, InterpolationFunc interpolation);
    // Turns to Euler angles `to` in degrees.
    static std::shared_ptr<RotateTween> Rotate(
        Node transform, const Vector3& to, float duration,
        InterpolationFunc interpolation = Interpolation::Linear);
    static std::shared_ptr<RotateTween> Rotate(Node transform, const Vector3& to, float duration,
                                               bool unclamped, InterpolationFunc interpolation);

    // Calls `action` once, with 0.
    static std::shared_ptr<ActionTween> Action(ProgressAction action);
    // Calls `action` with the progress after every update for `duration` seconds.
    static std::shared_ptr<ActionTween> Action(float duration, ProgressAction action);
    static std::shared_ptr<ActionTween> Action(float duration, InterpolationFunc interpolation,
                                               ProgressAction action);
    // Calls `immediateAction` once.
    static std::shared_ptr<Actions::ImmediateActionTween> ImmediateAction(
        std::function<void()> immediateAction);

    // Waits `duration` seconds, then runs `tween`.
    static std::shared_ptr<DelayedTween> Delayed(float duration, TweenPtr tween);

    // Moves the world position to `to` (a 2-vector means (x, y, 0)).
    static std::shared_ptr<MoveTween> Move(
        Node transform, const Vector3& to, float duration,
        InterpolationFunc interpolationFunc = Interpolation::Linear);
    static std::shared_ptr<MoveTween> Move(
        Node transform, const Vector2& to, float duration,
        InterpolationFunc interpolationFunc = Interpolation::Linear);
    // Moves the world position after `target`, wherever it goes meanwhile.
    static std::shared_ptr<MoveTween> Move(
        Node transform, Node target, float duration,
        InterpolationFunc interpolationFunc = Interpolation::Linear);
    // Moves the position relative to the parent to (x, y, 0).
    static std::shared_ptr<MoveLocalTween> MoveLocal(
        Node transform, const Vector2& to, float duration,
        InterpolationFunc interpolationFunc = Interpolation::Linear);

    // Repeats `tween` while `predicate` holds.
    static std::shared_ptr<WhileTween> While(Predicate predicate, TweenPtr tween);

    // Fades the object's image and/or text in: white, or `color`'s red, green and blue;
    // alpha 0 to 1, or startAlpha to endAlpha.
    static std::shared_ptr<Utils::Tween::FadeInTween> FadeInTween(Node sceneObject, float duration);
    static std::shared_ptr<Utils::Tween::FadeInTween> FadeInTween(Node sceneObject,
                                                                  const Color& color,
                                                                  float duration);
    static std::shared_ptr<Utils::Tween::FadeInTween> FadeInTween(Node sceneObject,
                                                                  const Color& color,
                                                                  float startAlpha, float endAlpha,
                                                                  float duration);
    // Fades the object's image and/or text out: white at alpha 1, or `color` at its own
    // alpha, to alpha 0 or endAlpha.
    static std::shared_ptr<Utils::Tween::FadeOutTween> FadeOutTween(Node sceneObject,
                                                                    float duration);
    static std::shared_ptr<Utils::Tween::FadeOutTween> FadeOutTween(Node sceneObject,
                                                                    const Color& color,
                                                                    float duration);
    static std::shared_ptr<Utils::Tween::FadeOutTween> FadeOutTween(Node sceneObject,
                                                                    const Color& color,
                                                                    float endAlpha, float duration);
    // Blends the object's image and/or text colour from its colour now (or `startColor`)
    // to `color`.
    static std::shared_ptr<Utils::Tween::FadeToTween> FadeToTween(Node sceneObject,
                                                                  const Color& color,
                                                                  float duration);
    static std::shared_ptr<Utils::Tween::FadeToTween> FadeToTween(Node sceneObject,
                                                                  const Color& startColor,
                                                                  const Color& endColor,
                                                                  float duration);

    // Hands the tween to the TweenManager; it moves from the next frame on.
    static void Add(TweenPtr tween);
};

}  // namespace Utils::Tween
