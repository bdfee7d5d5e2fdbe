/*
 * Drives one video from a single clock, elapsed, which Update advances and Show turns into node
 * positions, the progress bar and the skip button. Both ways to the end, running out and skipping,
 * go through Finish, which reports and destroys the object; OnDestroyed covers an object removed
 * before that. The finished flag keeps the end from being reported twice.
 */
#include "Runtime/Advertising/RewardedVideoPlayer.h"

#include <algorithm>

#include "Runtime/Core/Time.h"
#include "Runtime/UI/InterfaceRect.h"

namespace Runtime::Advertising {

void RewardedVideoPlayer::OnCreated() {
    if (skipButton) skipButton->onClick.Add([this] { Skip(); });
    if (clickArea)
        clickArea->onClick.Add([this] {
            if (onClicked && !finished) onClicked();
        });
    Show();
}

bool RewardedVideoPlayer::SkipShown() const { return !finished && elapsed >= skipAfter; }

void RewardedVideoPlayer::Skip() {
    if (SkipShown()) Finish(ShowCompletionState::Skipped);
}

void RewardedVideoPlayer::Update() {
    if (finished) return;
    // The first frame reports the start and adds no time, so the frame step that includes creating
    // the video does not count towards its length.
    if (!started) {
        started = true;
        if (onStarted) onStarted();
    } else {
        elapsed += Time::UnscaledDeltaTime();
    }
    if (elapsed >= length) {
        // Clamped and drawn once more before finishing, so that the bar ends exactly full even
        // when the last step overshoots.
        elapsed = length;
        Show();
        Finish(ShowCompletionState::Completed);
        return;
    }
    Show();
}

void RewardedVideoPlayer::Show() {
    for (const Track& track : tracks) {
        SceneObject* node = track.node.Get();
        if (!node) continue;
        // The end is exclusive, so of two tracks that meet at 4 seconds only the later one shows
        // at that moment. It also means a shown track has end > start, which keeps the division
        // below from dividing by zero.
        const bool shown = elapsed >= track.start && elapsed < track.end;
        node->SetActive(shown);
        auto* rect = node->GetComponent<InterfaceRect>();
        if (!shown || !rect) continue;
        const float t = std::clamp((elapsed - track.start) / (track.end - track.start), 0.0f, 1.0f);
        // Smoothstep: slow at both ends. For a track from 0 to 8 seconds moving x from 0 to -600,
        // elapsed 2 gives t = 0.25, eased = 0.0625 * 2.5 = 0.15625 and x = -93.75.
        const float eased = t * t * (3 - 2 * t);
        rect->anchoredPosition = track.from + (track.to - track.from) * eased;
    }
    if (progressBar) {
        if (!progressBar->material) progressBar->material = std::make_shared<Material>();
        progressBar->material->SetFloat("_Progress", length > 0 ? elapsed / length : 1.0f);
    }
    if (skipButton) skipButton->Owner().SetActive(SkipShown());
}

void RewardedVideoPlayer::Finish(ShowCompletionState state) {
    // Set before the callback and Destroy, so that OnDestroyed finds the end already reported and
    // stays silent.
    finished = true;
    if (onFinished) onFinished(state);
    SceneObject::Destroy(&Owner());
}

void RewardedVideoPlayer::OnDestroyed() {
    if (finished) return;
    finished = true;
    if (onFinished) onFinished(ShowCompletionState::Unknown);
}

}  // namespace Runtime::Advertising
