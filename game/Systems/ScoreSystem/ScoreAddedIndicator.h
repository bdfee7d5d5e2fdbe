// The floating score text: when it starts it rises by heightMultiplier over moveDuration
// while its text (and the rim round its letters) fades from startColor to endColor over
// fadeDuration, then it destroys its object (after the longer of the two).
//   template root: AddComponent<ScoreAddedIndicator>() beside (or above) a Runtime::Text
#pragma once

#include "Runtime/Core/Math.h"
#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/UI/Text.h"

class ScoreAddedIndicator : public Runtime::Component {
public:
    // Takes the text element of its own object unless one is authored.
    void OnCreated() override;
    void OnStarted() override { Animate(); }
    void Animate();

    // Authored, with their defaults.
    Runtime::Ref<Runtime::Text> textElement;
    float heightMultiplier = 2.0f;
    float moveDuration = 1.0f;
    float fadeDuration = 1.0f;
    Runtime::Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Runtime::Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
};
