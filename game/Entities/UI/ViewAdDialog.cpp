/*
 * Runs a countdown that ends in one of two ways: Update reaches zero and cancels, or the player
 * asks for the video. Either outcome sets a flag that makes Update return early, so the timer
 * stops and a cancel cannot follow a request.
 */
#include "Entities/UI/ViewAdDialog.h"

#include <algorithm>
#include <memory>

#include "Core/EngineBehaviour.h"
#include "Runtime/Core/Time.h"
#include "Systems/AdvertisementSystem/IRewardedAddSystem.h"
#include "Systems/GameContinueSystem/IRestoreController.h"
#include "Utils/Tween/Tween.h"
#include "Utils/Tween/TweenManager.h"

namespace Entities::UI {

void ViewAdDialog::ShowBonus(const IRestoreController* bonus) {
    if (bonusIcon) {
        bonusIcon->Owner().SetActive(bonus != nullptr);
        if (bonus) bonusIcon->picture = bonus->RestoreIcon();
    }
    if (bonusLabel) {
        bonusLabel->Owner().SetActive(bonus != nullptr);
        // An amount of 3 reads "+3".
        if (bonus) bonusLabel->text = "+" + std::to_string(bonus->RestoreAmount());
    }
}

void ViewAdDialog::OnEnabled() {
    timer = static_cast<float>(timeout);
    ShowProgress();
}

void ViewAdDialog::OnStarted() {
    rewardedSystem = &Core::EngineBehaviour::Get<IRewardedAddSystem>();
    timer = static_cast<float>(timeout);
    // A tap only lowers the timer and leaves the ending to Update. From a fresh 20 seconds, four
    // taps of 5 end the offer at the next update.
    if (backdrop) backdrop->onClick.Add([this] { timer -= static_cast<float>(skipReduce); });
    if (submitButton) submitButton->onClick.Add([this] { SubmitClicked(); });
    StartRoutine(AttentionLoop());
}

void ViewAdDialog::SubmitClicked() {
    if (videoRequested) return;
    // Set before the ad is shown, so a second click returns above and requests nothing.
    videoRequested = true;
    if (submitButton) submitButton->interactable = false;
    if (rewardedSystem) rewardedSystem->ShowAd();
}

void ViewAdDialog::Update() {
    if (isEnded || videoRequested) return;
    timer -= Runtime::Time::DeltaTime();
    if (timer <= 0) {
        // Set before the call, so later updates return early and the cancel is sent once.
        isEnded = true;
        // Without the rewarded system (its lookup failed when the dialog started) there is
        // nobody to tell.
        if (rewardedSystem) rewardedSystem->OnCancel();
    }
    ShowProgress();
}

void ViewAdDialog::ShowProgress() {
    if (!progressBar) return;
    if (!progressBar->material) progressBar->material = std::make_shared<Runtime::Material>();
    // A timeout of zero gives an empty bar and no division by zero. The clamp covers taps that
    // push the timer below zero, such as 3 seconds less 5.
    const float share = timeout > 0 ? timer / static_cast<float>(timeout) : 0.0f;
    progressBar->material->SetFloat("_Progress", std::clamp(share, 0.0f, 1.0f));
}

Runtime::Routine ViewAdDialog::AttentionLoop() {
    using Utils::Tween::Interpolation;
    using Utils::Tween::Tween;
    while (!isDestroyed) {
        if (image) {
            Tween::Add(Tween::Sequence(
                Tween::Rotate(image.Get(), 25.0f, 0.3f, Interpolation::FromCurve(animationCurve)),
                Tween::Rotate(image.Get(), 0.0f, 0.2f, Interpolation::FromCurve(animationCurve))));
        }
        // Waits out both turns, 0.3 and 0.2 seconds, plus a rest of 0.5, so one wiggle is due to
        // finish before the next is added.
        co_await Runtime::WaitSeconds(0.3f + 0.2f + 0.5f);
    }
}

}  // namespace Entities::UI
