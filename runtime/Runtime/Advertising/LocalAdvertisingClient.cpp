/*
 * Plays a rewarded video from an object template and sends listener calls through the worker.
 * Initialize and Load decide their outcome inside posted reports, which run in order, while Show
 * tests its conditions at once on the calling thread and posts only the outcome. The flags are
 * atomic and the set of loaded placements is locked because both threads use them. A shown video
 * reports back through the three callbacks Show sets on its player.
 */
#include "Runtime/Advertising/LocalAdvertisingClient.h"

#include <algorithm>
#include <cctype>

#include "Runtime/Advertising/RewardedVideoPlayer.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Runtime/Scene/SceneObject.h"

namespace Runtime::Advertising {

LocalAdvertisingClient::LocalAdvertisingClient(std::string creative,
                                               std::chrono::milliseconds reportDelay)
    : creative(std::move(creative)), worker(reportDelay) {}

void LocalAdvertisingClient::Initialize(const std::string& gameId, bool test,
                                        InitializationListener listener) {
    // The empty identifier needs its own test, because all_of holds for an empty range. The cast
    // keeps negative char values out of isdigit, where they are undefined.
    const bool valid = !gameId.empty() && std::all_of(gameId.begin(), gameId.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
    // The flags change when the report runs, not at the call, so IsInitialized stays false until
    // the delay has passed.
    worker.Post([this, valid, test, gameId, listener = std::move(listener)] {
        if (!valid) {
            if (listener.onFailed)
                listener.onFailed(InitializationError::InvalidArgument,
                                  "The game identifier '" + gameId + "' is not a number");
            return;
        }
        testMode = test;
        initialized = true;
        if (listener.onComplete) listener.onComplete();
    });
}

void LocalAdvertisingClient::Load(const std::string& placement, LoadListener listener) {
    // Reported in turn after an initialisation asked for before it, as a platform's client
    // holds loads until it is ready.
    const bool exists = ObjectTemplates::Find(creative) != nullptr;
    // The template lookup above is made on the caller's thread and only its result travels here,
    // whereas initialized is read when the report runs. A Load called right after the first
    // Initialize therefore finds the client ready: with a 50 ms delay both reports fall due about
    // 50 ms later, in that order.
    worker.Post([this, placement, exists, listener = std::move(listener)] {
        auto fail = [&](LoadError error, const std::string& message) {
            if (listener.onFailed) listener.onFailed(placement, error, message);
        };
        if (!initialized) return fail(LoadError::Initializing, "The client is not initialized");
        if (placement.empty()) return fail(LoadError::InvalidArgument, "No placement was named");
        if (!exists) return fail(LoadError::NoFill, "No video is available for this placement");
        {
            // Show looks this set up on the main thread while the worker inserts. The lock is let
            // go before onLoaded, so the listener is not called while holding it.
            std::lock_guard guard(lock);
            loaded.insert(placement);
        }
        if (listener.onLoaded) listener.onLoaded(placement);
    });
}

bool LocalAdvertisingClient::IsLoaded(const std::string& placement) {
    std::lock_guard guard(lock);
    return loaded.count(placement) > 0;
}

void LocalAdvertisingClient::Show(const std::string& placement, ShowListener listener) {
    // Refusals are posted too, so onFailed is not called from inside Show. Only that one callback
    // is copied, as no other follows a refusal.
    auto fail = [&](ShowError error, const std::string& message) {
        worker.Post([placement, error, message, onFailed = listener.onFailed] {
            if (onFailed) onFailed(placement, error, message);
        });
    };
    if (!initialized) return fail(ShowError::NotInitialized, "The client is not initialized");
    if (!IsLoaded(placement)) return fail(ShowError::NotReady, "The placement is not loaded");
    // Looked up again, because the template found at load time may no longer be there.
    const auto video = ObjectTemplates::Find(creative);
    if (!video) return fail(ShowError::NotReady, "The placement's video is gone");
    // The exchange tests and claims the single showing slot in one step. It comes after the other
    // checks so that their refusals have nothing to release; from here on, each way out must clear
    // the flag.
    if (showing.exchange(true)) return fail(ShowError::AlreadyShowing, "A video is showing");

    SceneObject& object = video->Instantiate();
    auto* player = object.GetComponent<RewardedVideoPlayer>();
    if (!player) {
        SceneObject::Destroy(&object);
        showing = false;
        return fail(ShowError::Unknown, "The placement's video has no player");
    }
    // The player's callbacks may run after this client is destroyed, so they test this weak
    // pointer before touching any member through `this`.
    const std::weak_ptr<bool> client = alive;
    const auto report = [this, client](std::function<void()> call) {
        if (!client.expired()) worker.Post(std::move(call));
    };
    player->onStarted = [report, placement, onStart = listener.onStart] {
        report([placement, onStart] {
            if (onStart) onStart(placement);
        });
    };
    player->onClicked = [report, placement, onClick = listener.onClick] {
        report([placement, onClick] {
            if (onClick) onClick(placement);
        });
    };
    player->onFinished = [this, client, report, placement,
                          onComplete = listener.onComplete](ShowCompletionState state) {
        // Cleared before the completion is posted, so a listener told of the end can ask for the
        // next video without being refused as AlreadyShowing.
        if (!client.expired()) showing = false;
        report([placement, state, onComplete] {
            if (onComplete) onComplete(placement, state);
        });
    };
}

}  // namespace Runtime::Advertising
