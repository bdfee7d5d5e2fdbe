/*
 * Runs tweens in passes over a linked list and puts off changes to that list until the pass is
 * over: iterators to ended nodes and newly added tweens wait in two vectors, which the end of the
 * pass applies and empties.
 */
#include "Utils/Tween/TweenManager.h"

#include <exception>

#include "Runtime/Core/Log.h"
#include "Runtime/Core/Time.h"

namespace Utils::Tween {

void TweenManager::Add(TweenPtr tween) {
    if (!tween) return;
    if (advancing)
        added.push_back(std::move(tween));
    else
        tweens.push_back(std::move(tween));
}

void TweenManager::Update() { Advance(Runtime::Time::DeltaTime()); }

void TweenManager::Advance(float delta) {
    if (tweens.empty()) return;

    advancing = true;
    for (Node node = tweens.begin(); node != tweens.end(); ++node) {
        try {
            (*node)->Update(delta);
            if ((*node)->IsEnded()) ended.push_back(node);
        } catch (const std::exception& error) {
            Runtime::Log::Error("Tween failed and was dropped: {0}", std::string(error.what()));
            ended.push_back(node);
        }
    }
    advancing = false;

    // Erasing a list node leaves iterators to the others valid, so the noted ones hold throughout
    // this loop.
    for (Node node : ended) tweens.erase(node);
    ended.clear();
    for (TweenPtr& tween : added) tweens.push_back(std::move(tween));
    added.clear();
}

}  // namespace Utils::Tween
