// Base of the reactive views: a component that draws itself from observables. When it
// starts it draws once (after OnStart) while the reactor records every observable it
// reads; from then on each write to one of those observables redraws it. Read, in the
// first drawing, every observable the view will ever depend on: later reads record
// nothing.
//
//   class ScoreDisplay : public UI::Observer {
//       void Render() override { label->text = Runtime::ToText(score.Value()); }
//   };
#pragma once

#include "Runtime/Scene/Component.h"

namespace UI {

class Observer : public Runtime::Component {
public:
    // Draws the view from the observables that it reads.
    virtual void Render() = 0;
    // Runs once before the first Render (its reads are recorded too).
    virtual void OnStart() {}

    void OnStarted() final;
    void OnDestroyed() override;
};

}  // namespace UI
