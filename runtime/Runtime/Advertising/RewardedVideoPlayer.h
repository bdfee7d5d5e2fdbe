// Plays one rewarded video of the local advertising client on its object: over `length`
// seconds of real time it moves its tracks (interface nodes drifting from one place to
// another while their time has come), fills `progressBar`'s "_Progress", shows `skipButton`
// after `skipAfter` seconds, and reports its start, clicks on `clickArea`, and its end:
// completed, skipped, or undetermined when its object goes before either. Then it removes
// its object. Without a window the same timing runs; nothing is drawn.
//   auto& player = root.AddComponent<Runtime::Advertising::RewardedVideoPlayer>();
//   player.tracks.push_back({&hills, 0, 8, {0, -200}, {-600, -200}});
#pragma once

#include <functional>
#include <vector>

#include "Runtime/Advertising/AdvertisingClient.h"
#include "Runtime/Core/Math.h"
#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/UI/Button.h"
#include "Runtime/UI/Image.h"

namespace Runtime::Advertising {

class RewardedVideoPlayer : public Component {
public:
    // A node shown from `start` to `end` seconds, moving (eased in and out) from `from` to
    // `to` in its anchored position meanwhile.
    struct Track {
        Ref<SceneObject> node;
        float start = 0;
        float end = 0;
        Vector2 from{0, 0};
        Vector2 to{0, 0};
    };

    // Authored.
    float length = 8;
    float skipAfter = 3;
    Ref<Button> skipButton;
    Ref<Button> clickArea;
    Ref<Image> progressBar;
    std::vector<Track> tracks;

    // Set by the client before the first frame.
    std::function<void()> onStarted;
    std::function<void()> onClicked;
    std::function<void(ShowCompletionState)> onFinished;

    float Elapsed() const { return elapsed; }
    bool Finished() const { return finished; }
    bool SkipShown() const;
    // The skip button's action: ends the video as skipped once the button shows.
    void Skip();

    void OnCreated() override;
    void Update() override;
    void OnDestroyed() override;

private:
    void Show();
    void Finish(ShowCompletionState state);

    float elapsed = 0;
    bool started = false;
    bool finished = false;
};

}  // namespace Runtime::Advertising
