// The score label of the game screen: a reactive view over the score system's score.
// When it starts it pops the label up from nothing (0.5 s); every change of the score
// redraws it with the score in decimal digits.
//   auto& display = label.AddComponent<ScoreDisplay>();  display.scoreSystem = &scoreSystem;
#pragma once

#include "Runtime/Scene/Object.h"
#include "Runtime/UI/Text.h"
#include "Systems/ScoreSystem/ScoreSystem.h"
#include "UI/Reactor/Observer.h"

class ScoreDisplay : public UI::Observer {
public:
    // Takes the text element of its object and starts the pop-up. An object without a text
    // element is an EmptyReferenceError.
    void OnStart() override;
    // Logs "<label> <score system>", then shows the score.
    void Render() override;

    // Authored.
    Runtime::Ref<ScoreSystem> scoreSystem;

    Runtime::Text* Label() const { return label.Get(); }

private:
    Runtime::Ref<Runtime::Text> label;
};
