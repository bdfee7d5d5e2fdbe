// The reward popup shown over a completed quest tile: it pops its picture and counter
// up, launches one flying item per tile of the reward (one every `interval` seconds of
// game time, each towards where the target element is on screen at that moment, the
// counter showing how many are still to go), then hides again.
//   popup.Spawn(reward, counterNode, [&] { PlayChime(); });
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Entities/Reward/RewardAnimator.h"
#include "Runtime/Core/Routine.h"
#include "Runtime/Rendering/Camera.h"
#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/UI/Image.h"
#include "Runtime/UI/Text.h"

class Reward;

class RewardSpawner : public Runtime::Component {
public:
    using Callback = std::function<void()>;

    // Takes the main camera unless one is authored, switches the label off and takes the
    // animator of its own object.
    void OnCreated() override;

    // Starts Launch on this component.
    void Spawn(std::shared_ptr<const Reward> reward, Runtime::Ref<Runtime::SceneObject> target,
               Callback callback);
    // A missing reward, image, label, animator or camera is an EmptyReferenceError.
    Runtime::Routine Launch(std::shared_ptr<const Reward> reward,
                            Runtime::Ref<Runtime::SceneObject> target, Callback callback);

    // Authored, with their defaults.
    float interval = 0.1f;
    Runtime::Ref<Runtime::Image> image;
    Runtime::Ref<Runtime::Text> label;
    Runtime::Ref<Runtime::Camera> camera;
    std::string format = "{0}";
    float showDuration = 0.15f;
    float hideDuration = 0.1f;

    RewardAnimator* Animator() const { return rewardAnimator.Get(); }

private:
    Runtime::Ref<RewardAnimator> rewardAnimator;
};
