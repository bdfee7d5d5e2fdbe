// The one runner of tweens: a scene singleton that survives scene changes and, once per
// frame, advances every tween added to it with the scaled time step (so tweens stand still
// while the game is paused) and drops those that have ended. Reach it through Instance(),
// or simply call Tween::Add(tween).
//
// A tween added while the pass runs (from a tween's callback) is kept aside and joins the
// list after the pass, so it first moves in the next frame, like any other added tween.
#pragma once

#include <cstddef>
#include <list>
#include <vector>

#include "Core/Singleton.h"
#include "Utils/Tween/ITween.h"

namespace Utils::Tween {

class TweenManager : public Core::Singleton<TweenManager> {
public:
    // Appends the tween; the same tween added twice is advanced twice per pass. An empty
    // pointer is ignored.
    void Add(TweenPtr tween);

    // One pass: updates each tween in the order added, then drops those that reported ended.
    // A tween that throws is logged as an error and dropped; the others go on.
    void Advance(float delta);

    // Running tweens, including those added during a pass.
    std::size_t Count() const { return tweens.size() + added.size(); }

    void Update() override;

private:
    using Node = std::list<TweenPtr>::iterator;

    std::list<TweenPtr> tweens;
    std::vector<TweenPtr> added;  // added during the pass
    std::vector<Node> ended;      // noted during the pass, removed after it
    bool advancing = false;
};

}  // namespace Utils::Tween
