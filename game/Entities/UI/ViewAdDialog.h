// The offer to continue an ended game after a rewarded video. It counts down `timeout`
// seconds from each time it is shown (its progress bar's "_Progress" falls from 1 to 0); a
// tap on the backdrop takes `skipReduce` seconds off; at 0 it ends once, calling the
// rewarded system's OnCancel. The submit button shows the video (once: the button then
// stops taking taps) and the countdown stops, so that the video's own end decides what
// follows. While it lives, its `image` wiggles every second to draw the eye.
//   auto& dialog = node.AddComponent<Entities::UI::ViewAdDialog>();
//   dialog.backdrop = &backdropButton;  dialog.submitButton = &watchButton;  ...
#pragma once

#include <cstdint>

#include "Runtime/Core/Routine.h"
#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/UI/Button.h"
#include "Runtime/UI/Image.h"
#include "Runtime/UI/Text.h"
#include "Utils/Curve.h"

class IRestoreController;
class IRewardedAddSystem;

namespace Entities::UI {

class ViewAdDialog : public Runtime::Component {
public:
    // Authored.
    std::int32_t timeout = 20;
    std::int32_t skipReduce = 5;
    Utils::Curve animationCurve = Utils::Curve::EaseInOut(0, 1);
    Runtime::Ref<Runtime::SceneObject> image;
    Runtime::Ref<Runtime::Image> progressBar;
    Runtime::Ref<Runtime::Button> backdrop;
    Runtime::Ref<Runtime::Button> submitButton;
    // The bonus the continue grants, shown beside the image.
    Runtime::Ref<Runtime::Image> bonusIcon;
    Runtime::Ref<Runtime::Text> bonusLabel;

    // Shows the bonus of the mode's restore controller; none (a mode without a bonus) hides it.
    void ShowBonus(const IRestoreController* bonus);

    float Timer() const { return timer; }
    bool IsEnded() const { return isEnded; }
    bool IsDestroyed() const { return isDestroyed; }
    bool VideoRequested() const { return videoRequested; }

    void OnEnabled() override;
    void OnStarted() override;
    void Update() override;
    void OnDestroyed() override { isDestroyed = true; }

private:
    void SubmitClicked();
    void ShowProgress();
    Runtime::Routine AttentionLoop();

    IRewardedAddSystem* rewardedSystem = nullptr;
    float timer = 0;
    bool isEnded = false;
    bool isDestroyed = false;
    bool videoRequested = false;
};

}  // namespace Entities::UI
