// The Blitz clock on screen: a clock view made from its template under the authored root,
// showing the BlitzCellsProvider's time left (on the same scene object) as a share of the
// full time, at once and at every whole second it reports.
//   view.timeoutViewRoot = &hudCorner;   view.timeoutViewTemplate = clockTemplate;
#pragma once

#include <memory>

#include "Core/System.h"
#include "Entities/UI/TimeoutView.h"
#include "Runtime/Core/Event.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Runtime/Scene/SceneObject.h"

class BlitzCellsProvider;

class BlitzCellsProviderView : public Core::System {
public:
    // A missing provider beside it or a template without a clock view is an
    // empty-reference error.
    void Initialize() override;
    void OnDestroyed() override;

    Entities::UI::TimeoutView* TimeoutView() const { return timeoutView.Get(); }
    float TotalTime() const { return totalTime; }

    // Authored.
    Runtime::Ref<Runtime::SceneObject> timeoutViewRoot;
    std::shared_ptr<const Runtime::ObjectTemplate> timeoutViewTemplate;

private:
    void Show(float timeLeft);

    Runtime::Ref<Entities::UI::TimeoutView> timeoutView;
    Runtime::Ref<BlitzCellsProvider> provider;
    float totalTime = 0;
    Runtime::SubscriptionHandle reports = 0;
};
